#pragma once
// The button of the low-health pop-up that refills the player's health for watching a
// rewarded video.
#include "platform/object/Behaviour.h"

namespace fs {

class HealthRevive_Script : public Behaviour {
 public:
  /// Marks the running reward as "Health" and asks for a rewarded video; the mission
  /// controller's `RewardedVideoComplete` restores the player and resumes play when it has been
  /// watched. The pop-up stays up beneath the ad, so a video not watched to its end leaves the
  /// player with the offer rather than a frozen game.
  void ReviveHealth_Reward();
  /// Grants the mission controller's running reward at once, without a video.
  void RewardedVideoComplete();
};

}  // namespace fs
