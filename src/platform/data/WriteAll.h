#pragma once
// Writing a whole buffer to a file descriptor, for the files whose every failure must be seen
// (the run's report, a script's screenshots).
#include <cstddef>

namespace fs {

/// Writes all `size` bytes at `data` to the open descriptor `fd`, going on after short writes
/// and interruptions. False, with errno set, when a write fails; one that takes nothing counts
/// as a full disk (ENOSPC).
bool WriteAll(int fd, const void* data, size_t size);

}  // namespace fs
