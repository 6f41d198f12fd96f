/*
 * Forks one child per address and keeps its pid with the address in a running list until waitpid
 * collects it. Reap takes ended children off that list and puts the addresses of the unsuccessful
 * ones in a failed list, which TakeFailed hands over. WaitForAll blocks instead and returns the
 * statuses, leaving the failed list alone.
 */
#include "platform/services/browser/XdgOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/log/Log.h"

namespace fs {
namespace {

// The child exits with this when execvp returns, so a program that itself exits with 127 reads the
// same.
constexpr int kNotStarted = 127;

int ExitStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A child ended by signal 9 gives 137, so it never passes for a success.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return kNotStarted;
}

void NoteEnd(const std::string& program, int exitStatus) {
  if (exitStatus == kNotStarted) Log::Tracef("browser: {} could not be started", program);
  else if (exitStatus != 0) Log::Tracef("browser: {} ended with status {}", program, exitStatus);
}

}  // namespace

XdgOpener::XdgOpener(std::string program) : program_(std::move(program)) {}

XdgOpener::~XdgOpener() { Reap(); }

bool XdgOpener::Open(const std::string& address) {
  Reap();
  // The vector is built before the fork: between fork and exec the child only calls exec.
  std::string program = program_;
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  const pid_t pid = fork();
  if (pid < 0) {
    Log::Tracef("browser: cannot start {}: fork failed (errno {})", program_, errno);
    return false;
  }
  if (pid == 0) {
    execvp(argv[0], argv);
    // Reached only when execvp fails; _exit skips the exit handlers and stdio flushing inherited
    // from the parent.
    _exit(kNotStarted);
  }
  running_.push_back({pid, address});
  return true;
}

std::vector<std::string> XdgOpener::TakeFailed() {
  Reap();
  // Leaves the list empty, so each failure is reported once.
  return std::exchange(failed_, {});
}

void XdgOpener::Reap() {
  std::erase_if(running_, [this](const Started& started) {
    int status = 0;
    const pid_t done = waitpid(started.pid, &status, WNOHANG);
    if (done == 0) return false;
    if (done == started.pid) {
      const int exitStatus = ExitStatus(status);
      NoteEnd(program_, exitStatus);
      if (exitStatus != 0) failed_.push_back(started.address);
    }
    return true;  // ended, or not our child any more
  });
}

std::vector<int> XdgOpener::WaitForAll() {
  std::vector<int> statuses;
  for (const Started& started : running_) {
    int status = 0;
    pid_t done;
    // A signal may interrupt the blocking wait; without the retry a running child would be
    // recorded as not started.
    do {
      done = waitpid(started.pid, &status, 0);
    } while (done < 0 && errno == EINTR);
    const int exitStatus = done == started.pid ? ExitStatus(status) : kNotStarted;
    NoteEnd(program_, exitStatus);
    statuses.push_back(exitStatus);
  }
  running_.clear();
  return statuses;
}

}  // namespace fs
