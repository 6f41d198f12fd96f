#include "support/ScratchFile.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "support/TempDir.h"

namespace fs::fuzz {

const std::filesystem::path& ScratchDirectory() {
  static const test::TempDir dir;
  return dir.path();
}

std::filesystem::path WriteBytes(const std::filesystem::path& file, const uint8_t* data, size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  if (!out) {
    // Every later input would be judged on a stale file: stop rather than fuzz nothing.
    std::fprintf(stderr, "fuzz: cannot write %s\n", file.c_str());
    std::abort();
  }
  return file;
}

}  // namespace fs::fuzz
