/*
 * Counts the file's bytes, starting from its size at opening, and once a flushed write brings the
 * count to the limit, renames the file and starts an empty one.
 */
#include "platform/log/RotatingFile.h"

namespace fs {

bool RotatingFile::Open(const std::filesystem::path& file, std::uintmax_t limitBytes) {
  out_.close();
  file_ = file;
  limit_ = limitBytes;
  std::error_code ec;
  // Bytes left by an earlier run count too, so a file already at the limit is rotated after its
  // next line.
  written_ = std::filesystem::exists(file_, ec) ? std::filesystem::file_size(file_, ec) : 0;
  if (ec) written_ = 0;
  out_.clear();
  out_.open(file_, std::ios::app);
  return static_cast<bool>(out_);
}

void RotatingFile::Close() { out_.close(); }

bool RotatingFile::WriteLine(std::string_view line) {
  if (!out_.is_open()) return false;
  out_ << line << '\n';
  out_.flush();
  if (!out_) return false;
  written_ += line.size() + 1;
  RotateIfFull();
  return true;
}

void RotatingFile::RotateIfFull() {
  if (written_ < limit_) return;
  out_.close();
  std::error_code ec;
  std::filesystem::rename(file_, std::filesystem::path(file_).concat(".1"), ec);
  out_.clear();
  out_.open(file_, std::ios::trunc);
  written_ = 0;
}

}  // namespace fs
