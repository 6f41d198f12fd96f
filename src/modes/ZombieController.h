#pragma once
// One zombie of the zombie mode: walks to the player along the navigation mesh, strikes him in
// reach (the damage comes from the attack clip's strike, `DamagePlayer`), and on death counts a
// kill, drops its coin and sinks away `destroyTime` later. A hit reaches it through
// `ApplyDamage` (the weapons' dispatch on the zombie layer and its "HeadZombie" head).
//
// Animator parameters: "Walk" and "Attack" (bools), "Dead" (trigger).
#include "core/Hit.h"
#include "platform/event/Event.h"
#include "platform/object/Ref.h"
#include "core/HitTargets.h"

namespace fs {

class Animator;
class Collider;
class MinimapItem;
class NavAgent;
class Rigidbody;
class SceneObject;
class Transform;

class ZombieController final : public ZombieTarget {
 public:
  /// Fired on every hit.
  Event<> onDamage_Event;
  Ref<Animator> m_Animator;
  Ref<NavAgent> m_Agent;
  /// Agent speed, metres per second, applied at creation.
  float moveSpeed = 2.5f;
  /// Metres; closer than this the zombie attacks.
  float attackDistance = 5;
  /// Damage of one strike.
  float damageToPlayer = 50;
  /// Seconds of one strike cycle (the attack clip's length).
  float attackTime = 2.18f;
  float health = 500;
  /// Seconds from death to removal.
  float destroyTime = 4;
  /// In attack range this frame.
  bool isAttacking = false;
  /// The player's body.
  Ref<Transform> targetToFollow;
  /// The zombie's third child: its coin, hidden until death.
  Ref<SceneObject> coin;
  Ref<Rigidbody> m_Rigidbody;
  Ref<Collider> m_Collider;
  Ref<MinimapItem> marker;
  /// The death has been handled.
  bool once = false;

  /// Metres the player moves before the zombie's path to him is asked for again.
  static constexpr float kRepathDistance = 0.5f;
  /// Child index of the coin in a zombie's tree.
  static constexpr size_t kCoinChild = 2;

  void Awake() override;
  void Update() override;

  void ApplyDamage(const Hit& hit) override;
  /// In range: stands and strikes.
  void AttackPlayer();
  /// The strike lands: the player's body takes `damageToPlayer` from this zombie.
  void DamagePlayer();

 private:
  Routine Remove();
};

}  // namespace fs
