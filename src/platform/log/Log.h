#pragma once
// Free-form trace lines: the game's debug log.
//
// Every line goes to an in-memory ring (tests read it back), to stderr when echo is on
// (`--trace`), and to `debug.log` in the data directory once a file is opened; that file
// is rotated to `debug.log.1` when it passes 1 MiB so a long play session cannot fill a disk.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace fs::Log {

/// Writes one trace line.
void Trace(std::string_view line);

/// Formats and writes one trace line: `Log::Tracef("KillCounter {}", n)`.
template <class... Args>
void Tracef(fmt::format_string<Args...> format, Args&&... args) {
  Trace(fmt::format(format, std::forward<Args>(args)...));
}

/// Echo lines to stderr (off by default).
void SetEcho(bool echo);

/// Starts appending to `<directory>/debug.log`. Failure to open is reported once on stderr
/// and the log carries on in memory.
void OpenFile(const std::filesystem::path& directory);
void CloseFile();

/// The most recent lines (at most 4096), oldest first.
std::vector<std::string> Recent();
/// True when a recent line contains `text`.
bool Contains(std::string_view text);
void ClearRecent();

}  // namespace fs::Log
