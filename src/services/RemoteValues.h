#pragma once
// The game's wrapper of the remote configuration: it registers the defaults, fetches once,
// activates what a successful fetch brought, reads values by key, and keeps the ad-delay
// clock. Made on first use; only the first `iniliaze` of a run does anything, and the menu and
// the consent dialog call it only once consent is recorded.
#include <map>
#include <memory>
#include <string>

#include "platform/services/remoteconfig/RemoteConfigService.h"
#include "services/AdDelayClock.h"

namespace fs {

class RemoteValues {
 public:
  /// How old a fetched configuration may be and still be used, in seconds (5 hours).
  static constexpr double kCacheExpirationSeconds = 5 * 60 * 60;

  /// The wrapper, made on first use.
  static RemoteValues& Instance();
  /// The ad-delay clock (UTC seconds since the epoch at its last start).
  static inline AdDelayClock Time1ForAds{AdDelayClock::SystemUtcSeconds};

  bool is_initialized = false;
  /// Key to default value: "ShowBanner" 0, "AdDelay" 60, "PopUps" 2, "LvlFlag0" to "LvlFlag21" 0.
  std::map<std::string, std::string> defaults;

  /// Registers the defaults with the service, starts the ad-delay clock and fetches; on a
  /// successful fetch the fetched values are activated. Without a service in the runtime only
  /// the clock starts.
  void iniliaze();
  /// The value in force for `key` (the default until a fetch is activated).
  ConfigValue getRemoteValue(const std::string& key) const;
  /// True when more than "AdDelay" seconds have passed since the clock started; it then
  /// starts again.
  bool isDealayCompleteForAds();
  void setTime1ForAds();

  /// Forgets the wrapper, so the next use makes a fresh one (a new run, in tests).
  static void ResetForTests();

 private:
  static inline std::unique_ptr<RemoteValues> _instance;
};

}  // namespace fs
