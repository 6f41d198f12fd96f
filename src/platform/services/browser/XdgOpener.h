#pragma once
// Opens addresses with the desktop's handler: the program (xdg-open) is started with the
// address as its one argument, through fork and execvp with an argument vector. No shell ever
// sees the address, so nothing in it (spaces, quotes, ";", "$(...)") is interpreted.
#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/services/browser/UrlOpener.h"

namespace fs {

class XdgOpener : public UrlOpener {
 public:
  /// `program` is looked up on PATH.
  explicit XdgOpener(std::string program = "xdg-open");
  /// Collects the programs that have ended; does not wait for the others.
  ~XdgOpener() override;

  /// Starts the program and returns without waiting for it.
  bool Open(const std::string& address) override;
  /// Collects, without waiting, the programs that have ended (none is left a zombie), and
  /// returns the addresses of those that ended with a failure (not started, a non-zero status
  /// or a signal).
  std::vector<std::string> TakeFailed() override;
  /// Waits for every program started and returns their exit statuses, oldest first (127: it
  /// could not be started; 128 + n: ended by signal n).
  std::vector<int> WaitForAll();

 private:
  struct Started {
    pid_t pid;
    std::string address;
  };
  /// Collects, without waiting, the programs that have ended.
  void Reap();

  std::string program_;
  std::vector<Started> running_;
  std::vector<std::string> failed_;
};

}  // namespace fs
