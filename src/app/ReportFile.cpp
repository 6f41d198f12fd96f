#include "app/ReportFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include <fmt/format.h>

#include "platform/data/WriteAll.h"

namespace fs {
namespace {

std::string Reason(const std::string& target, const char* what) {
  return fmt::format("cannot {} the report {}: {}", what, target, std::strerror(errno));
}

}  // namespace

ReportFile::~ReportFile() {
  if (fd_ > STDOUT_FILENO) ::close(fd_);
}

bool ReportFile::Open(const std::string& target, std::string& error) {
  target_ = target;
  if (target == "-") {
    fd_ = STDOUT_FILENO;
    return true;
  }
  fd_ = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    error = Reason(target, "open");
    return false;
  }
  return true;
}

bool ReportFile::Write(const std::string& text, std::string& error) {
  const std::string data = text + '\n';
  if (fd_ == STDOUT_FILENO) {
    // What the streams still hold was printed before the report and goes out first.
    std::cout.flush();
    std::fflush(stdout);
  }
  if (!WriteAll(fd_, data.data(), data.size())) {
    error = Reason(target_ == "-" ? "on stdout" : target_, "write");
    return false;
  }
  if (fd_ == STDOUT_FILENO) return true;
  // A file system may hold the data back and report a full disk only when it is flushed.
  struct stat st {};
  if (::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) && ::fsync(fd_) != 0) {
    error = Reason(target_, "write");
    return false;
  }
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) {
    error = Reason(target_, "close");
    return false;
  }
  return true;
}

}  // namespace fs
