#pragma once
// The rewarded-video offers a screen can bind to its buttons: the health revive and the coin
// doubling of a mission (granted by the mission controller), and free coins in the main menu.
#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class RewardedVideo : public Behaviour {
 public:
  /// Coins given for a watched free-coins video.
  static constexpr int kFreeCoins = 1000;

  /// The panel hidden after the free-coin reward.
  Ref<SceneObject> Panel;
  /// Listeners told once the free coins have been added (the menu's coin burst).
  Event<> onFreeCoins;

  /// Marks the running reward as "Health" and asks for a rewarded video that the mission
  /// controller grants.
  void OnRewardedClickHealth();
  /// Only marks the running reward as "Double"; a later grant of the mission controller pays it.
  void OnRewardedClickDoubleCoins();
  /// Asks for a rewarded video that runs `RewardedVideoComplete` when it has been watched.
  void GetFreeCoins();
  /// Adds `kFreeCoins` to the balance, shows it in the main menu's top panel, hides the menu's
  /// rewarded pop-up and `Panel`, then tells `onFreeCoins`.
  void RewardedVideoComplete();
  /// Hides this component's own object.
  void OnCrossClicked();
};

}  // namespace fs
