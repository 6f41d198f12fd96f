#pragma once
// The countdown panel that announces a rewarded interstitial: opened by the facade, it counts
// five seconds of real time down and then shows the ad; its "no thanks" button dismisses it.
#include <functional>

#include "platform/object/Behaviour.h"

namespace fs {

class Text;

class RewardedInterPanel : public Behaviour {
 public:
  static constexpr int kCountdownSeconds = 5;

  /// The countdown line ("Ads Starting in 5 sec").
  Ref<Text> msg;
  /// The offer the caller passed in.
  Ref<Text> RewardMsg;
  /// Seconds left; 5 while idle.
  int i = kCountdownSeconds;
  /// Handed to the ad when the countdown ends.
  std::function<void()> Reward;
  /// Whether dismissing asks for an interstitial.
  bool NothankAd = true;

  /// Starts a fresh countdown whenever the panel becomes active.
  void OnEnable() override;
  /// The countdown: one line a second of real time, then the ad, then the panel hides.
  Routine StartTimer();
  /// The dismiss button: no ad, the counter back at 5, the panel hidden.
  void Nothanks();
};

}  // namespace fs
