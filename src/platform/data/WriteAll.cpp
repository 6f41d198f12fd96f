/*
 * Repeats write from the first byte not yet taken, since one call may accept only part of the
 * buffer.
 */
#include "platform/data/WriteAll.h"

#include <unistd.h>

#include <cerrno>

namespace fs {

bool WriteAll(int fd, const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  for (size_t done = 0; done < size;) {
    const ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      // A write that returns 0 sets no errno.
      errno = ENOSPC;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace fs
