/*
 * Turns the command line into a run and an exit code: 2 for a bad command line, 0 after the help,
 * otherwise App's own result.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const fs::ParsedCommandLine parsed = fs::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "fieldstrike: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.help) {
    std::fputs(fs::CommandLineHelp(), stdout);
    return 0;
  }
  return fs::App(parsed.options).Run();
}
