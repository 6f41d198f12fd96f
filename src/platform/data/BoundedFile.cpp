/*
 * Opens the path once and checks type and size on the open descriptor, so the file that was
 * checked is the one that is read. Whatever goes wrong after the open is kept in `error`, and
 * control still reaches the single close at the end.
 */
#include "platform/data/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace fs {

BoundedFile ReadBoundedFile(const std::filesystem::path& path, size_t maxBytes) {
  BoundedFile out;
  const std::string tooLarge = fmt::format("is larger than the limit of {} bytes", maxBytes);
  // Not blocking: opening a pipe nobody writes to would otherwise wait forever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    out.error = fmt::format("cannot be read: {}", std::strerror(errno));
    return out;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    out.error = fmt::format("cannot be read: {}", std::strerror(errno));
  } else if (S_ISDIR(st.st_mode)) {
    out.error = "is a directory";
  } else if (!S_ISREG(st.st_mode)) {
    out.error = "is not a regular file";
  } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    out.error = tooLarge;
  } else {
    // The file may grow while it is read: one byte past the limit is enough to tell.
    out.text.resize(static_cast<size_t>(st.st_size) + 1);
    size_t done = 0;
    while (out.error.empty()) {
      // A full buffer does not yet mean the end of the file. With a limit of 100 and a reported
      // size of 10, the buffer grows through 11, 22, 44, 88 and 101 bytes, and filling the last
      // proves the file too large.
      if (done == out.text.size()) {
        if (out.text.size() > maxBytes) break;
        out.text.resize(std::min(maxBytes + 1, out.text.size() * 2));
      }
      const ssize_t n = ::read(fd, out.text.data() + done, out.text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) out.error = fmt::format("cannot be read: {}", std::strerror(errno));
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    out.text.resize(done);
    if (out.error.empty() && done > maxBytes) out.error = tooLarge;
  }
  ::close(fd);
  // A failure halfway leaves no partial text behind.
  if (!out.error.empty()) out.text.clear();
  return out;
}

}  // namespace fs
