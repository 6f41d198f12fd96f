/*
 * Wraps the remote configuration service with built-in defaults and an ad-delay clock. iniliaze
 * registers the defaults before it fetches, and getRemoteValue asks the service, or the local
 * defaults when there is none. The clock is static, so it is shared by whatever wrapper instance
 * exists.
 */
#include "services/RemoteValues.h"

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace fs {
namespace {

RemoteConfigService* Service() {
  // Checking Exists first lets values be read without a runtime; they then come from the defaults.
  return Runtime::Exists() ? Runtime::Get().GetSystem<RemoteConfigService>() : nullptr;
}

}  // namespace

RemoteValues& RemoteValues::Instance() {
  if (!_instance) _instance = std::make_unique<RemoteValues>();
  return *_instance;
}

void RemoteValues::ResetForTests() {
  _instance.reset();
  Time1ForAds = AdDelayClock(AdDelayClock::SystemUtcSeconds);
}

void RemoteValues::iniliaze() {
  if (is_initialized) return;
  defaults = {{"ShowBanner", "0"}, {"AdDelay", "60"}, {"PopUps", "2"}};
  for (int i = 0; i <= 21; ++i) defaults.emplace(fmt::format("LvlFlag{}", i), std::string(1, '0'));
  RemoteConfigService* service = Service();
  if (service) service->SetDefaults(defaults);
  Log::Tracef("remote values: defaults set");
  setTime1ForAds();
  if (service) {
    Log::Tracef("remote values: fetching");
    service->Fetch(kCacheExpirationSeconds, [](FetchStatus status) {
      // The service is looked up again because it may be gone by the time the fetch answers.
      RemoteConfigService* s = Service();
      if (!s) return;
      switch (s->lastFetchStatus()) {
        case FetchStatus::Success:
          Log::Tracef("remote values: fetch succeeded; activated: {}", s->Activate());
          break;
        case FetchStatus::Pending:
          Log::Tracef("remote values: fetch still pending");
          break;
        default:
          Log::Tracef("remote values: fetch failed ({}); defaults stay", FetchStatusName(status));
          break;
      }
    });
  } else {
    Log::Tracef("remote values: no remote configuration service; defaults only");
  }
  // Set once the fetch has been requested, without waiting for its answer.
  is_initialized = true;
}

// Without a service, a key that is not in the defaults yields a default-constructed ConfigValue.
ConfigValue RemoteValues::getRemoteValue(const std::string& key) const {
  ConfigValue value;
  if (RemoteConfigService* service = Service()) {
    value = service->GetValue(key);
  } else if (auto it = defaults.find(key); it != defaults.end()) {
    value = {it->second, ValueSource::Default};
  }
  Log::Tracef("remote values: {} = {}", key, value.text);
  return value;
}

// Asking has a side effect, because a true answer restarts the clock. With a delay of 60 and a
// stamp of 1000, a call at 1060 gives false, one at 1061 gives true, and the next delay counts
// from there.
bool RemoteValues::isDealayCompleteForAds() {
  const bool complete = Time1ForAds.IsDelayComplete(getRemoteValue("AdDelay").AsDouble());
  Log::Tracef("remote values: ad delay complete: {}", complete);
  return complete;
}

void RemoteValues::setTime1ForAds() {
  Time1ForAds.Restart();
  Log::Tracef("remote values: ad-delay clock started at {}", Time1ForAds.stamp());
}

}  // namespace fs
