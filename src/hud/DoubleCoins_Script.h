#pragma once
// The button that offers to double a won mission's coins for watching a rewarded video.
#include "platform/object/Behaviour.h"

namespace fs {

class DoubleCoins_Script : public Behaviour {
 public:
  /// Marks the running reward as "Double" and asks for a rewarded video; the mission
  /// controller's `RewardedVideoComplete` pays the coins once more when it has been watched.
  void DoubleCoins_Reward();
  /// Grants the mission controller's running reward at once, without a video.
  void RewardedVideoComplete();
};

}  // namespace fs
