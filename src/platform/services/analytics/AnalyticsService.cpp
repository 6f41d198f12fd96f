/*
 * Records named events in memory and, while the file works, as one JSON line each. The constructor
 * opens the file, and SendDesignEvent appends to both; after the first failure to open or write,
 * only the in-memory list grows.
 */
#include "platform/services/analytics/AnalyticsService.h"

#include <chrono>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace fs {
namespace {

// Two 32-bit words, each padded to eight hex digits, so the id always has 16 characters; a word of
// 0x1f becomes 0000001f.
std::string NewSessionId() {
  std::random_device device;
  std::uniform_int_distribution<uint32_t> word;
  return fmt::format("{:08x}{:08x}", word(device), word(device));
}

double EpochSeconds() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(now).count();
}

}  // namespace

AnalyticsService::AnalyticsService(const std::filesystem::path& dataDirectory) : session_(NewSessionId()) {
  // file_ stays empty here, which SendDesignEvent takes as memory only.
  if (dataDirectory.empty()) return;
  file_ = dataDirectory / "analytics.jsonl";
  if (!out_.Open(file_, kRotateBytes)) {
    failed_ = true;
    Log::Tracef("analytics: cannot open {}; events are kept in memory only", file_.string());
  }
}

AnalyticsService::~AnalyticsService() = default;

void AnalyticsService::SendDesignEvent(std::string_view name) {
  DesignEvent event{EpochSeconds(), std::string(name)};
  // Stored before the file is touched, so a failed write does not lose the event from memory.
  events_.push_back(event);
  if (file_.empty() || failed_) return;
  const nlohmann::json line = {{"time", event.time}, {"session", session_}, {"name", event.name}};
  if (!out_.WriteLine(line.dump())) {
    // Stops further writes, so the trace line below appears once and not for every event.
    failed_ = true;
    Log::Tracef("analytics: cannot write {}; events are kept in memory only", file_.string());
  }
}

std::vector<std::string> AnalyticsService::EventNames() const {
  std::vector<std::string> names;
  names.reserve(events_.size());
  for (const auto& e : events_) names.push_back(e.name);
  return names;
}

}  // namespace fs
