/*
 * Creates a uniquely named directory and deletes it on destruction.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace fs::test {

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset. mkdtemp writes the chosen name over the X's in place.
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/fieldstrike-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
  path_ = pattern;
}

TempDir::~TempDir() {
  // The error code keeps a failed removal from throwing.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace fs::test
