#include "platform/log/Log.h"

#include <cstdio>
#include <deque>
#include <fstream>
#include <mutex>

namespace fs::Log {
namespace {

constexpr size_t kRecentLines = 4096;
constexpr std::uintmax_t kRotateBytes = 1u << 20;

struct State {
  std::mutex mutex;  // ad and fetch callbacks of the services may trace from their threads
  std::deque<std::string> recent;
  bool echo = false;
  std::filesystem::path file;
  std::ofstream out;
  std::uintmax_t written = 0;
};

State& state() {
  static State s;
  return s;
}

void RotateIfFull(State& s) {
  if (s.written < kRotateBytes) return;
  s.out.close();
  std::error_code ec;
  std::filesystem::rename(s.file, std::filesystem::path(s.file).concat(".1"), ec);
  s.out.open(s.file, std::ios::trunc);
  s.written = 0;
}

}  // namespace

void Trace(std::string_view line) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  if (s.recent.size() == kRecentLines) s.recent.pop_front();
  s.recent.emplace_back(line);
  if (s.echo) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
  if (s.out.is_open()) {
    s.out << line << '\n';
    s.out.flush();
    s.written += line.size() + 1;
    RotateIfFull(s);
  }
}

void SetEcho(bool echo) {
  std::lock_guard lock(state().mutex);
  state().echo = echo;
}

void OpenFile(const std::filesystem::path& directory) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.out.close();
  s.file = directory / "debug.log";
  std::error_code ec;
  s.written = std::filesystem::exists(s.file, ec) ? std::filesystem::file_size(s.file, ec) : 0;
  if (ec) s.written = 0;
  s.out.open(s.file, std::ios::app);
  if (!s.out) std::fprintf(stderr, "log: cannot open %s; logging to memory only\n", s.file.c_str());
}

void CloseFile() {
  std::lock_guard lock(state().mutex);
  state().out.close();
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
