#pragma once
// A small file system of a test's own: a tmpfs of a given size mounted over a fresh temporary
// directory, inside a mount namespace private to the test process, so nothing outside the
// test ever sees it. It can be filled to the last byte, made read-only, or have one file made
// read-only or impossible to rename. Mounting needs root or an unprivileged user namespace; where neither is there,
// `error()` says why and the test skips.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace fs::test {

class ScratchMount {
 public:
  explicit ScratchMount(size_t bytes);
  ~ScratchMount();
  ScratchMount(const ScratchMount&) = delete;
  ScratchMount& operator=(const ScratchMount&) = delete;

  bool mounted() const { return error_.empty(); }
  /// Why the file system could not be mounted.
  const std::string& error() const { return error_; }
  const std::filesystem::path& path() const { return dir_.path(); }

  /// Makes the whole file system read-only, or writable again. False when refused.
  bool SetReadOnly(bool readOnly);
  /// Bind-mounts `file` over itself: it can still be written, but not renamed or removed.
  /// `Release` undoes it.
  bool PinFile(const std::filesystem::path& file);
  /// Makes `file` alone read-only (a read-only bind mount over it); `Release` undoes it.
  bool MakeFileReadOnly(const std::filesystem::path& file);
  /// Fills every free byte with a file of its own; `Release` frees the space again.
  void Fill();
  /// Ends what `PinFile`, `MakeFileReadOnly` and `Fill` did.
  void Release();

 private:
  TempDir dir_;
  std::string error_;
  std::vector<std::filesystem::path> binds_;
};

}  // namespace fs::test
