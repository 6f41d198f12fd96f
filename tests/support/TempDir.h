#pragma once
// A fresh directory under $TMPDIR (or /tmp), removed with everything in it when dropped.
#include <filesystem>

namespace fs::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace fs::test
