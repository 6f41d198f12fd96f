/*
 * Gives a test its own tmpfs by first moving the process into a private mount namespace and then
 * mounting over a temporary directory. A failure in either step is kept as text in `error_`, and
 * an empty text means mounted. Pinned files are recorded in `binds_` so that Release can undo them
 * before the tmpfs itself is detached.
 */
#include "support/ScratchMount.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include <fmt/format.h>

namespace fs::test {
namespace {

bool WriteFile(const char* path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  // Closing flushes the text, so a write the kernel refuses shows in the stream's state.
  out.close();
  return static_cast<bool>(out);
}

// Moves the process into a mount namespace of its own, once. As root that is enough; other
// users need a user namespace in which they are root.
std::string EnterPrivateMounts() {
  // A static initialiser runs once per process, so later mounts reuse the namespace and the first
  // outcome, even a failed one.
  static const std::string error = [] () -> std::string {
    // Read before unshare, because inside a new user namespace the ids are unmapped until the maps
    // are written.
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (uid != 0) {
      if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return fmt::format("unshare(user, mount): {}", std::strerror(errno));
      // An unprivileged process may write gid_map only after setgroups is denied.
      WriteFile("/proc/self/setgroups", "deny");
      // Maps one id: user 1000 writes "0 1000 1" and becomes root inside.
      if (!WriteFile("/proc/self/uid_map", fmt::format("0 {} 1", uid)) ||
          !WriteFile("/proc/self/gid_map", fmt::format("0 {} 1", gid))) {
        return "cannot map the user into its namespace";
      }
    } else if (unshare(CLONE_NEWNS) != 0) {
      return fmt::format("unshare(mount): {}", std::strerror(errno));
    }
    // Without this, mounts could propagate back to the namespace the process came from.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return fmt::format("making mounts private: {}", std::strerror(errno));
    }
    return "";
  }();
  return error;
}

}  // namespace

ScratchMount::ScratchMount(size_t bytes) {
  error_ = EnterPrivateMounts();
  if (!error_.empty()) return;
  const std::string options = fmt::format("size={}", bytes);
  if (mount("fieldstrike-scratch", dir_.path().c_str(), "tmpfs", 0, options.c_str()) != 0) {
    error_ = fmt::format("mount tmpfs: {}", std::strerror(errno));
  }
}

ScratchMount::~ScratchMount() {
  if (!mounted()) return;
  Release();
  umount2(dir_.path().c_str(), MNT_DETACH);
}

bool ScratchMount::SetReadOnly(bool readOnly) {
  const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
  return mount(nullptr, dir_.path().c_str(), nullptr, flags, nullptr) == 0;
}

bool ScratchMount::PinFile(const std::filesystem::path& file) {
  if (mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
  binds_.push_back(file);
  return true;
}

bool ScratchMount::MakeFileReadOnly(const std::filesystem::path& file) {
  // The kernel ignores the read-only flag on a first bind, so it takes a second, remounting call.
  // If that one fails, the file stays pinned until Release.
  return PinFile(file) && mount(nullptr, file.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

void ScratchMount::Fill() {
  const int fd = open((dir_.path() / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (fd < 0) return;
  // Large blocks first, then ever smaller ones down to a byte, so not one byte stays free.
  static char block[64 * 1024];
  // Sizes run 65536, 32768 and so on to 1; halving 1 gives 0 and ends the loop. A short or failed
  // write moves on to the next size.
  for (size_t size = sizeof block; size > 0; size /= 2) {
    while (write(fd, block, size) == static_cast<ssize_t>(size)) {
    }
  }
  close(fd);
}

void ScratchMount::Release() {
  // Newest first, so binds stacked on one file come off in reverse order.
  for (auto it = binds_.rbegin(); it != binds_.rend(); ++it) umount2(it->c_str(), MNT_DETACH);
  binds_.clear();
  std::error_code ec;
  std::filesystem::remove(dir_.path() / "filler", ec);
}

}  // namespace fs::test
