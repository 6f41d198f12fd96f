#pragma once
// What the zombies, the free-mode civilians and their handlers need of the mission screen and
// the player's rig, set by the scene builder: the modes sit beside the player's folder and
// below the mission screen, so they reach both through this one object in the scene.
// Without one in the scene (a unit test's bare place) zombies stand still without a target and
// the counters are not shown.
#include <functional>

#include "core/Hit.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Text;
class Transform;

class ModeLinks final : public Behaviour {
 public:
  /// The links of the current scene, set when the object wakes.
  static inline Ref<ModeLinks> instance;

  /// The player's body: what the zombies follow and strike.
  Ref<Transform> player;
  /// The mode's kill counter on the mission screen.
  Ref<Text> killCounterText;
  /// Deals a hit to the player's body.
  std::function<void(const Hit&)> damagePlayer;
  /// Whether the player's body has died.
  std::function<bool()> playerDead;

  void Awake() override { instance = this; }

  /// Shows `count` (decimal) in the kill counter, when there is one.
  void ShowKillCount(int count) const;
  /// Sends `hit` to the player's body, when it is linked.
  void DamagePlayer(const Hit& hit) const;
  bool PlayerDead() const { return playerDead && playerDead(); }
};

}  // namespace fs
