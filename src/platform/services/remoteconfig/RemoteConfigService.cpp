/*
 * Serves configuration values from two maps, activated values ahead of defaults, and refills them
 * through a fetch that takes simulated time. `Fetch` works out the whole answer at once, from the
 * file or from the cache rule, and parks it in `answer_` with a deadline. `PreUpdate` watches the
 * clock and lets `Finish` publish the answer and run the waiting handlers. New values then sit in
 * `fetched_` until `Activate` copies them to `active_`, so `GetValue` does not change in between.
 * `status_` being Pending is what guards `answer_` from being overwritten by a second fetch.
 */
#include "platform/services/remoteconfig/RemoteConfigService.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/data/AssetFolder.h"
#include "platform/data/JsonFile.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace fs {

const char* FetchStatusName(FetchStatus status) {
  switch (status) {
    case FetchStatus::NoFetchYet: return "NoFetchYet";
    case FetchStatus::Pending: return "Pending";
    case FetchStatus::Success: return "Success";
    case FetchStatus::Failure: return "Failure";
    case FetchStatus::Throttled: return "Throttled";
  }
  return "?";
}

double ConfigValue::AsDouble() const {
  // strtod finds no number in "true", so it is matched first; "false" needs no case, since finding
  // no number already gives 0.
  if (text == "true") return 1;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // `end` still at the start means nothing was read. "12abc" gives 12, while "1e400" overflows to
  // infinity and gives 0.
  return end == text.c_str() || !std::isfinite(v) ? 0 : v;
}

long long ConfigValue::AsLong() const {
  // A whole number is read as one: a double would round 9223372036854775807 up, past the
  // range. The text is taken as strtod takes it: leading space, then an optional sign.
  const char* first = text.data();
  const char* const last = first + text.size();
  while (first != last && std::isspace(static_cast<unsigned char>(*first))) ++first;
  // from_chars takes a minus but no plus, so the plus is skipped here. The digit test keeps "+-5"
  // from being read as -5, where strtod reads no number.
  if (last - first >= 2 && *first == '+' && std::isdigit(static_cast<unsigned char>(first[1]))) ++first;
  long long whole = 0;
  const auto [end, error] = std::from_chars(first, last, whole);
  if (end == last && error == std::errc()) return whole;
  // This cannot be left to the double: -9223372036854775809 would round to -2^63 and pass the
  // range check below.
  if (end == last && error == std::errc::result_out_of_range) return 0;
  // Anything else ("12.7", "1e3", "true", "12abc") goes through the double. [-2^63, 2^63) is
  // what converts; past it the conversion would be undefined.
  const double truncated = std::trunc(AsDouble());
  constexpr double kLimit = 9223372036854775808.0;  // 2^63, exact as a double
  if (!(truncated >= -kLimit && truncated < kLimit)) return 0;
  return static_cast<long long>(truncated);
}

bool ConfigValue::AsBool() const { return AsDouble() != 0; }

std::filesystem::path RemoteConfigService::DefaultFile() {
  return AssetFolder() / "config" / "remote_config.json";
}

RemoteConfigService::RemoteConfigService(std::filesystem::path file) : file_(std::move(file)) {}

void RemoteConfigService::SetDefaults(std::map<std::string, std::string> defaults) {
  // Copied by range because the two maps have different comparator types. Defaults set earlier are
  // dropped, not merged.
  defaults_ = {defaults.begin(), defaults.end()};
}

void RemoteConfigService::Fetch(double cacheExpirationSeconds, FetchDone done) {
  // An empty handler is not queued, since calling an empty std::function throws.
  if (done) waiting_.push_back(std::move(done));
  // A joining call only adds its handler; its own cache expiration is not looked at.
  if (status_ == FetchStatus::Pending) return;
  const double now = Time::RealtimeSinceStartup();
  // With a success at 100 s and a call at 130 s, an expiration of 60 reuses it (30 < 60) and an
  // expiration of 0 reads the file.
  if (lastSuccessAt_ >= 0 && now - lastSuccessAt_ < cacheExpirationSeconds) {
    // A young enough fetch answers again, at once and without a new read.
    answer_ = Answer{FetchStatus::Success, 0, /*fromCache=*/true, {}, {}};
  } else {
    answer_ = ReadFile();
  }
  // Even a latency of 0 or a cached answer waits for `PreUpdate`, so handlers do not run inside
  // `Fetch`.
  status_ = FetchStatus::Pending;
  pendingUntil_ = now + answer_.latencySeconds;
}

RemoteConfigService::Answer RemoteConfigService::ReadFile() const {
  const std::string name = file_.filename().string();
  const std::optional<std::string> text = ReadTextFile(file_);
  if (!text) {
    Log::Tracef("remote config: {} cannot be read; fetch fails", name);
    return Answer{};
  }
  Answer answer = ParseAnswer(*text, name);
  if (!answer.fault.empty()) Log::Tracef("remote config: {}; fetch fails", answer.fault);
  return answer;
}

RemoteConfigService::Answer RemoteConfigService::ParseAnswer(std::string_view text, std::string_view fileName) {
  Answer answer;
  // Clears values already collected but keeps the latency read so far: a fault under "values"
  // still takes the file's latency, while a JSON fault or an unknown setting takes the default 0.5
  // s.
  auto fail = [&](std::string_view at, std::string_view fault) {
    answer.fault = fmt::format("{}: at {}: {}", fileName, at, fault);
    answer.status = FetchStatus::Failure;
    answer.values.clear();
    return answer;
  };
  nlohmann::json root;
  if (auto fault = ParseJson(text, root)) return fail(fault->path, fault->reason);
  if (!root.is_object()) return fail("/", "expected a JSON object");
  for (const auto& [key, value] : root.items()) {
    if (key != "latencySeconds" && key != "failure" && key != "values") {
      return fail("/" + JsonPointerStep(key), "unknown setting");
    }
  }
  if (auto it = root.find("latencySeconds"); it != root.end()) {
    // The type is tested first because get<double> throws on, say, a string.
    if (!it->is_number() || it->get<double>() < 0 || it->get<double>() > 60) {
      return fail("/latencySeconds", "expected a number from 0 to 60");
    }
    answer.latencySeconds = it->get<double>();
  }
  answer.status = FetchStatus::Success;
  if (auto it = root.find("failure"); it != root.end()) {
    const std::string mode = it->is_string() ? it->get<std::string>() : "";
    if (mode == "error") answer.status = FetchStatus::Failure;
    else if (mode == "throttled") answer.status = FetchStatus::Throttled;
    else if (mode != "none") return fail("/failure", "expected \"none\", \"error\" or \"throttled\"");
  }
  if (auto it = root.find("values"); it != root.end()) {
    if (!it->is_object()) return fail("/values", "expected an object");
    for (const auto& [key, value] : it->items()) {
      // Strings are taken directly because dump() would keep their quotes. Numbers and booleans
      // become their JSON text: 90 is stored as "90", true as "true".
      if (value.is_string()) answer.values[key] = value.get<std::string>();
      else if (value.is_number() || value.is_boolean()) answer.values[key] = value.dump();
      else return fail("/values/" + JsonPointerStep(key), "expected a number, a string or a boolean");
    }
  }
  // Values are checked even when the file asks for a failure, so a bad one is still reported, then
  // dropped.
  if (answer.status != FetchStatus::Success) answer.values.clear();
  return answer;
}

void RemoteConfigService::PreUpdate(float /*dt*/) {
  if (status_ == FetchStatus::Pending && Time::RealtimeSinceStartup() >= pendingUntil_) Finish();
}

void RemoteConfigService::Finish() {
  // The status must leave Pending before the handlers run, or a `Fetch` made by one would join the
  // fetch that has just ended.
  status_ = answer_.status;
  // A cached answer carries no values, so storing it would wipe `fetched_`; skipping it also keeps
  // the age counted from the last real read.
  if (status_ == FetchStatus::Success && !answer_.fromCache) {
    lastSuccessAt_ = Time::RealtimeSinceStartup();
    fetched_ = std::move(answer_.values);
    fetchedPending_ = true;
  }
  Log::Tracef("remote config: fetch ended: {}", FetchStatusName(status_));
  // Handlers may fetch again; they join a fresh list.
  auto waiting = std::exchange(waiting_, {});
  for (auto& done : waiting) done(status_);
}

bool RemoteConfigService::Activate() {
  if (!fetchedPending_) return false;
  // Replaces the whole map, so a key absent from the newest fetch falls back to its default.
  active_ = fetched_;
  fetchedPending_ = false;
  return true;
}

ConfigValue RemoteConfigService::GetValue(std::string_view key) const {
  if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
  if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
  return {};
}

}  // namespace fs
