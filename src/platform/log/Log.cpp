/*
 * Each traced line goes to a bounded queue in memory, then to stderr if echo is on, then to the
 * rotating file, all under one mutex, so the three see the lines in the same order. The state is a
 * function-local static built on first use, so lines can be traced before a file is opened; the
 * file then simply declines them.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>

#include "platform/log/RotatingFile.h"

namespace fs::Log {
namespace {

constexpr size_t kRecentLines = 4096;
constexpr std::uintmax_t kRotateBytes = 1u << 20;

struct State {
  std::mutex mutex;  // ad and fetch callbacks of the services may trace from their threads
  std::deque<std::string> recent;
  bool echo = false;
  RotatingFile file;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

void Trace(std::string_view line) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  // Makes room first, so the queue never holds more than 4096 lines.
  if (s.recent.size() == kRecentLines) s.recent.pop_front();
  s.recent.emplace_back(line);
  if (s.echo) {
    // A string_view need not end in a null, so its length is passed along.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
  s.file.WriteLine(line);
}

void SetEcho(bool echo) {
  std::lock_guard lock(state().mutex);
  state().echo = echo;
}

void OpenFile(const std::filesystem::path& directory) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  const auto file = directory / "debug.log";
  if (!s.file.Open(file, kRotateBytes)) {
    std::fprintf(stderr, "log: cannot open %s; logging to memory only\n", file.c_str());
  }
}

void CloseFile() {
  std::lock_guard lock(state().mutex);
  state().file.Close();
}

std::vector<std::string> Recent() {
  std::lock_guard lock(state().mutex);
  return {state().recent.begin(), state().recent.end()};
}

bool Contains(std::string_view text) {
  std::lock_guard lock(state().mutex);
  for (const auto& line : state().recent) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

void ClearRecent() {
  std::lock_guard lock(state().mutex);
  state().recent.clear();
}

}  // namespace fs::Log
