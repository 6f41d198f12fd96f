#pragma once
// A text file written a line at a time, each line flushed as it is written, that starts over
// once it passes a size: the full file becomes "<name>.1" (replacing the one before), so the
// two never hold much more than twice the limit and a long play session cannot fill a disk.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace fs {

class RotatingFile {
 public:
  /// Starts appending to `file`, rotating it once it holds `limitBytes` or more. False when
  /// the file cannot be opened.
  bool Open(const std::filesystem::path& file, std::uintmax_t limitBytes);
  void Close();
  bool isOpen() const { return out_.is_open(); }

  /// Appends `line` and a newline, flushed; false when the write failed.
  bool WriteLine(std::string_view line);

 private:
  void RotateIfFull();

  std::filesystem::path file_;
  std::ofstream out_;
  std::uintmax_t limit_ = 0;
  std::uintmax_t written_ = 0;
};

}  // namespace fs
