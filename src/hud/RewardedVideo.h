#pragma once
// The rewarded-video offers a screen can bind to its buttons: the health revive and the coin
// doubling of a mission (granted by the mission controller), and free coins in the main menu.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class RewardedVideo : public Behaviour {
 public:
  /// Coins given for a watched free-coins video.
  static constexpr int kFreeCoins = 1000;

  /// The panel hidden after the free-coin reward.
  Ref<SceneObject> Panel;

  /// Marks the running reward as "Health" and asks for a rewarded video that the mission
  /// controller grants.
  void OnRewardedClickHealth();
  /// Only marks the running reward as "Double"; a later grant of the mission controller pays it.
  void OnRewardedClickDoubleCoins();
  /// Asks for a rewarded video that runs `RewardedVideoComplete` when it has been watched.
  void GetFreeCoins();
  /// Adds `kFreeCoins` to the balance and hides `Panel`.
  void RewardedVideoComplete();
  /// Hides this component's own object.
  void OnCrossClicked();
};

}  // namespace fs
