#pragma once
// What the NPCs read of the player and call on him, in one component on the player's body
// object (beside the `FPSPlayer` their shots hurt): its capsule, the stance and movement flags
// of the body mover, the state of the weapon in hand, bullet time, and the way the NPCs' shots
// reach the body. The player's kit writes the flags as they change; the NPCs only read them.
#include "core/Hit.h"
#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class CapsuleCollider;
class Collider;
class Transform;

class PlayerLink : public Behaviour {
 public:
  /// The player of the current scene, set when it wakes.
  static inline Ref<PlayerLink> instance;

  /// The body mover's capsule; the one on this object when not set.
  Ref<CapsuleCollider> capsule;

  // Body mover state.
  bool crouched = false;
  bool prone = false;
  bool sprintActive = false;
  /// The object the player leans out with, its collider and the lean amount (−1 to 1).
  Ref<Transform> leanObj;
  Ref<Collider> leanCol;
  float leanAmt = 0;
  /// Game time of the last landing after a fall, seconds.
  double dropTime = -16;

  // Weapon in hand.
  bool hasWeapon = false;
  /// Game time the weapon last started a shot, seconds.
  double shootStartTime = -16;
  /// The weapon fires silenced shots.
  bool silentShots = false;
  /// A melee swing is under way (the swing delay of a melee weapon, or an off-hand swing).
  bool meleeSwing = false;

  // Bullet time.
  /// Time scale while bullet time runs.
  float bulletTimeSpeed = 0.35f;
  bool bulletTimeActive() const { return bulletUntil_ > 0; }

  void Awake() override;
  void OnDestroy() override;

  /// Capsule height in metres; 2 when there is no capsule.
  float capsuleHeight() const;
  /// Height of the chest above the body's origin, metres: a quarter of the capsule's height
  /// above its centre, wherever the body keeps its origin (the rig's is at the feet).
  float chestHeight() const;
  /// Where the NPCs' shots at the player's body go; the scene builder connects it to the body's
  /// damage entry. Unconnected, a shot at the player does nothing.
  Event<const Hit&> onHit;

  /// Slows the game for `seconds` of real time; a later call extends it. The time scale goes
  /// back to 1 at the end unless something else changed it in between (a pause).
  void BulletTime(float seconds);

 private:
  Routine RunBulletTime();
  double bulletUntil_ = 0;  // real time bullet time ends; 0 when off
};

}  // namespace fs
