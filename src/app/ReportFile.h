#pragma once
// Where `--report` goes: stdout ("-"), or a file opened (and emptied) when the run starts, so a
// path that cannot be written stops the program before the run rather than after it. At the
// end every write, the flush to the disk and the close are checked: a full disk or a device
// that takes nothing (/dev/full) is a failure, never a report said to be written.
#include <string>

namespace fs {

class ReportFile {
 public:
  ReportFile() = default;
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;
  ~ReportFile();

  /// Opens `target` for writing, "-" standing for stdout. False, with one line naming the
  /// file and the reason in `error`, when it cannot be opened.
  bool Open(const std::string& target, std::string& error);
  /// Writes `text` and a newline and closes the file; false, with one line in `error`, when
  /// any part fails. Only once, after `Open` succeeded.
  bool Write(const std::string& text, std::string& error);

 private:
  std::string target_;
  int fd_ = -1;
};

}  // namespace fs
