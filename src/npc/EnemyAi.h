#pragma once
// A path enemy: a simple enemy that walks a fixed route on its path mover, breaks into a run
// once the player has fired in the mission, stops at the route's attack waypoints to fire at
// the player for a while, and dies of any hit, leaving a dead body thrown away from the player.
// Its death asks the spawner for the next enemy and counts the kill; the kill that reaches the
// mission's enemy total completes the mission at once.
//
// Units: metres, seconds of game time, hit points.
#include "platform/object/Ref.h"
#include "platform/runtime/Runtime.h"
#include "core/HitTargets.h"

namespace fs {

class Animation;
class PathMover;
class SceneObject;
class Transform;

class EnemyAi : public PathEnemyTarget {
 public:
  /// Clips "walk", "run" and "shoot"; the one on this object when not set.
  Ref<Animation> anim;
  /// The player's body (what it faces and fires at), taken when it is created.
  Ref<SceneObject> player;
  /// Shown while firing.
  Ref<SceneObject> muzzleFlash;
  /// The dead body spawned, and the template it comes from.
  Ref<Transform> dead;
  Prefab deadReplacement;
  /// Throw the dead body like an explosion victim (else only its "Chest" is pushed).
  bool explosionCheck = true;
  /// Damage of one attack, hit points.
  float damagePower = 10;
  /// The alarm run has started.
  bool once = false;

  /// Path speeds, metres per second: the alarm run, and the run after each attack.
  static constexpr float kAlarmSpeed = 8;
  static constexpr float kRunSpeed = 6;
  /// Seconds an attack holds the enemy at its waypoint.
  static constexpr float kAttackSeconds = 2;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  /// Stops and fires at the player (the route's attack waypoints call it); only once the
  /// player has fired in this mission.
  void Attack();
  /// Death of the path enemy (weapon hits, the slow bullet, blasts).
  void Die() override;
  /// Resumes the run `seconds` from now.
  Routine waitToMove(float seconds);

 private:
  void Play(const char* clip);
  void ThrowDeadBody(Transform& body) const;
  PathMover* mover() const;
  bool dying_ = false;
};

}  // namespace fs
