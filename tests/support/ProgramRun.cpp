/*
 * Runs a program by fork and exec with stdout and stderr sent to two temporary files, waits for
 * it, then reads both back. The files live in a directory that is removed on return, so the texts
 * are copied into the result first.
 */
#include "support/ProgramRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/TempDir.h"

namespace fs::test {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& workingDirectory) {
  // Output goes to files rather than pipes, so a chatty child never blocks on a full pipe.
  const TempDir capture;
  const std::string outFile = (capture.path() / "out").string();
  const std::string errFile = (capture.path() / "err").string();
  const std::string dir = workingDirectory.string();
  // execv wants writable strings, hence the copy. The pointers aim into `args`, which must stay
  // unchanged until the exec, and the list ends with a null.
  std::vector<std::string> args = argv;
  std::vector<char*> pointers;
  for (std::string& a : args) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  // The close-on-exec flag drops these descriptors in the new program; the copies dup2 makes do
  // not carry it.
  const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (out < 0 || err < 0) throw std::runtime_error("cannot open the files for a child's output");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    if (chdir(dir.c_str()) != 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0) _exit(126);
    execv(pointers[0], pointers.data());
    // Reached only when execv fails.
    _exit(127);
  }
  close(out);
  close(err);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  }
  ProgramRun run;
  // A child killed by signal 9 gives 137.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = ReadAll(outFile);
  run.err = ReadAll(errFile);
  return run;
}

}  // namespace fs::test
