#pragma once
// The analytics service: design events, each a name, appended as JSON lines
// {"time": seconds since the Unix epoch, "session": id of this run, "name": ...} to
// `analytics.jsonl` in the data directory, and kept in memory in the order sent.
//
// Every line is flushed as it is written, so a killed process loses no event already sent.
// The file is rotated to `analytics.jsonl.1` once it passes `kRotateBytes`, as the debug log
// is. A file that cannot be opened or written is reported once in the debug log; the events
// are still kept in memory.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/RotatingFile.h"
#include "platform/runtime/System.h"

namespace fs {

struct DesignEvent {
  double time = 0;  // seconds since the Unix epoch
  std::string name;
};

class AnalyticsService : public System {
 public:
  /// The size past which the file starts over (the full one kept as `analytics.jsonl.1`).
  static constexpr std::uintmax_t kRotateBytes = 1u << 20;

  /// Writes to `<dataDirectory>/analytics.jsonl`; an empty path keeps the events in memory only.
  explicit AnalyticsService(const std::filesystem::path& dataDirectory);
  ~AnalyticsService() override;

  /// Sends one design event without parameters.
  void SendDesignEvent(std::string_view name);

  const std::vector<DesignEvent>& events() const { return events_; }
  /// The names of the events sent, in order.
  std::vector<std::string> EventNames() const;
  /// Random id of this run, the same on every line it writes.
  const std::string& session() const { return session_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  RotatingFile out_;
  bool failed_ = false;  // reported once, then the file is left alone
  std::string session_;
  std::vector<DesignEvent> events_;
};

}  // namespace fs
