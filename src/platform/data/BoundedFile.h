#pragma once
// Reads a file named from outside the program (a developer's input script, say) whole, within
// a size limit: only a regular file is read, so a directory, a device that never ends
// (/dev/zero) or a pipe is refused at once instead of being read until memory runs out.
#include <cstddef>
#include <filesystem>
#include <string>

namespace fs {

struct BoundedFile {
  std::string text;
  /// Empty when the file was read; else what is wrong, without the file's name: "is a
  /// directory", "is not a regular file", "is larger than the limit of N bytes" or
  /// "cannot be read: <reason>".
  std::string error;
};

/// Reads `path` when it is a regular file of at most `maxBytes` bytes.
BoundedFile ReadBoundedFile(const std::filesystem::path& path, size_t maxBytes);

}  // namespace fs
