#pragma once
// The player's body in the first-person kit: hit points and their readout, regeneration and
// healing, damage (the armour takes it while worn) and death, slow-motion bullet time, the zoom
// state, the hit marker and the use action that sends "PickUpItem" to the object in reach. Its
// object carries the body's rigid body and capsule.
#include <string>

#include <glm/glm.hpp>

#include "core/Hit.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Runtime.h"
#include "player/HealthText.h"

namespace fs {

class InputControl;
class Rigidbody;
class SceneObject;
class Transform;
class WeaponBehavior;

class FPSPlayer : public Behaviour {
 public:
  /// Current and full hit points.
  float hitPoints = 100;
  float maximumHitPoints = 100;
  /// While set, damage goes to the armour instead of the hit points.
  bool invulnerable = false;
  /// The player looks through the sights or the scope.
  bool zoomed = false;
  /// The level is being restarted: input is not read.
  bool restarting = false;
  /// The scope overlay, shown while a scoped weapon is zoomed.
  Ref<SceneObject> zoomImage;
  /// The ammunition readout the weapon rig instantiates at start-up.
  Prefab ammoGuiObj;
  /// The readout of the hit points (the body writes it every frame).
  HealthText healthText;

  /// Regeneration: hit points per second once `healthRegenDelay` seconds have passed since the
  /// last hit, up to the full hit points.
  bool regenerateHealth = false;
  float healthRegenRate = 5;
  float healthRegenDelay = 4;

  /// Bullet time: the time scale while it is on.
  float bulletTimeSpeed = 0.35f;
  bool bulletTimeActive = false;

  /// Metres within which the use action reaches an object.
  float reachDistance = 2.1f;
  /// The object under the aim within reach, or empty.
  Ref<SceneObject> objectInReach;
  /// Seconds the hit marker stays up after a damaging hit.
  float hitMarkerDuration = 0.3f;

  /// The camera the aim and the use action start from; the main camera when not set.
  Ref<Transform> mainCamTransform;
  Ref<InputControl> InputComponent;
  /// The weapon in hand (the weapon rig points this at each weapon it brings up).
  Ref<WeaponBehavior> WeaponBehaviorComponent;

  void Awake() override;
  void Update() override;

  /// The one entry of every damage the player's body takes: the hit's amount comes off the hit
  /// points, or goes to the armour while `invulnerable`; the body dies once they fall below 1.
  void ApplyDamage(const Hit& hit);
  /// Adds hit points, up to the full amount.
  void HealPlayer(float amount);
  /// Raises the hit marker (a hit of the player's weapon did damage).
  void UpdateHitTime();
  bool hitMarkerShown() const;
  /// Game time of the last hit the body took, seconds.
  double lastHitTime() const { return lastHitTime_; }
  /// The body has died (its mission's failure has been started).
  bool dead() const { return dead_; }
  /// Sends "PickUpItem" to the object in reach, if it takes it.
  void UseObjectInReach();

 private:
  // Per-frame phases.
  void Regenerate();
  void ToggleBulletTime();
  void FindObjectInReach();
  void ZoomHooks();
  void Die();

  bool dead_ = false;
  bool wasZoomed_ = false;
  bool wasUsing_ = false;
  double lastHitTime_ = -1e9;
  double hitMarkerTime_ = -1e9;
};

}  // namespace fs
