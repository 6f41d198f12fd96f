#pragma once
// Runs a program as a child process, in a given working directory, and keeps what it printed.
#include <filesystem>
#include <string>
#include <vector>

namespace fs::test {

struct ProgramRun {
  int status = -1;  // the exit status; 128 + the signal when a signal ended it
  std::string out;  // what it wrote to stdout
  std::string err;  // what it wrote to stderr
};

/// Runs `argv` (argv[0] is the program's path) in `workingDirectory` and waits for it.
ProgramRun RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& workingDirectory);

}  // namespace fs::test
