#pragma once
// A civilian of the free mode: follows its waypoint path until the player shoots it or runs it
// over with the bike. Its death counts a kill and drops its coin; `destroyTime` later it is
// removed, the mode's kill counter shows the new count and a new civilian is ordered on the
// same path.
//
// Animator parameter: "Dead" (trigger).
#include <glm/glm.hpp>

#include "core/Hit.h"
#include "platform/event/Event.h"
#include "platform/object/Ref.h"
#include "core/HitTargets.h"

namespace fs {

class Animator;
class Collider;
class MinimapItem;
class PathMover;
class Rigidbody;
class SceneObject;

class FreeModeCivilians final : public FreeCivilianTarget {
 public:
  /// Fired on every hit.
  Event<> onDamage_Event;
  Ref<Animator> myAniamtor;
  float health = 100;
  /// Seconds from death to removal.
  float destroyTime = 4;
  /// The death has been handled.
  bool once = false;
  Ref<Rigidbody> m_Rigidbody;
  Ref<Collider> m_Collider;
  Ref<MinimapItem> marker;
  Ref<PathMover> mover;
  /// Where it was created, metres; its replacement is created here.
  glm::vec3 startingPosition{0};
  /// The civilian's second child: its coin, hidden until death.
  Ref<SceneObject> coin;

  /// Child index of the coin in a civilian's tree.
  static constexpr size_t kCoinChild = 1;
  /// What running into the bike deals: enough for any civilian of up to this many hit points.
  static constexpr float kBikeDamage = 1000;
  static constexpr const char* kBikeTag = "Bike";

  void Awake() override;
  /// The bike running into it.
  void OnTriggerEnter(Collider& other) override;
  void ApplyDamage(const Hit& hit) override;

 private:
  Routine Remove();
  /// A removal has ordered the replacement: later killing hits only wait for the removal.
  bool replacementOrdered_ = false;
};

}  // namespace fs
