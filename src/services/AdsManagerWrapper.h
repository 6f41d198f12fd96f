#pragma once
// The ad facade: the one way screens reach the advertising service. A single instance lives
// for the whole run (kept across scenes); it starts the service, preloads the formats in a
// fixed order, and offers show and hide operations. Only rewarded videos, rewarded
// interstitials (after their countdown) and app-open ads are ever put on screen; the
// interstitial and banner operations are kept for the screens that call them, and show nothing.
//
// Every operation but `ShowRewardedInterStitialHandler` does nothing until the preload has
// finished (`InitSucceded`); a reward handler that is not called back must not be waited for.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/services/ads/AdTypes.h"

namespace fs {

class Interstitial;
class Rewarded;
class RewardedInterstitial;
class BannerAd;
class AppOpen;
class RewardedInterPanel;
class Text;

class AdsManagerWrapper : public Behaviour {
 public:
  /// The surviving facade; empty before the first one wakes.
  static Ref<AdsManagerWrapper> Instance;

  Ref<Interstitial> _inter;
  Ref<Interstitial> _cp;
  Ref<Rewarded> _rewarded;
  Ref<RewardedInterstitial> _rewardInter;
  Ref<BannerAd> _banner;
  Ref<BannerAd> _rectBanner;
  Ref<BannerAd> _adaptiveBanner;
  Ref<AppOpen> _appOpen;
  /// The countdown panel announcing a rewarded interstitial.
  Ref<RewardedInterPanel> RewardPanel;
  /// Set when the preload sequence has finished.
  bool InitSucceded = false;
  /// Test device identifiers sent to the service when not empty (a setting).
  std::vector<std::string> testDeviceIds;
  /// The on-screen log line (optional).
  Ref<Text> _log;

  /// A second facade destroys its own object; the first becomes `Instance` and is kept
  /// across scenes.
  void Awake() override;
  /// Starts the service.
  void Start() override;

  /// Starts the service; when it is up, preloads the active units (interstitial, rewarded,
  /// rewarded interstitial, 0.2 s of game time apart, then app-open) and sets `InitSucceded`.
  /// `agree` is not used.
  void initialize(bool agree);

  /// Shows the loaded rewarded video. `reward` runs once, on the main thread, in the frame
  /// after the reward is earned; never when the video is closed early or none is loaded.
  void ShowRewardedVideo(std::function<void()> reward);
  /// True when a rewarded video is loaded and showable; otherwise false, and a load starts
  /// when none is under way.
  bool IsRewardedVideoAvailable();
  /// Opens the countdown panel with `msg` when a rewarded interstitial is loaded; otherwise
  /// starts loading one (when none is loading) and, with `NoThanksAd`, asks for an
  /// interstitial.
  void ShowRewardedInterStitialHandler(std::function<void()> reward, std::string msg, bool NoThanksAd);
  /// Shows the loaded rewarded interstitial; `reward` as for rewarded videos.
  void ShowRewardedInterStitial(std::function<void()> reward);
  /// Shows the loaded app-open ad.
  void ShowAppOpen();
  /// Interstitials are not put on screen.
  void ShowInterstitial();
  void ShowCpinterstitial();
  /// As `IsRewardedVideoAvailable`, for the main interstitial.
  bool IsInterstitialAvailable();
  /// Record the size and position on the standard, rectangle or adaptive banner unit; no
  /// banner is put on screen.
  void ShowBanner(AdSize size, AdPosition position);
  void ShowRectBanner(AdSize size, AdPosition position);
  void ShowAdaptiveBanner(AdPosition position);
  /// Hides every banner unit.
  void HideBannerAds();
  /// Writes `text` into the on-screen log line, when there is one.
  void Log(std::string_view text);

 private:
  Routine Preload();
};

}  // namespace fs
