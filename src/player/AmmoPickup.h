#pragma once
// Ammunition lying in the level: walking into it (or using it) adds rounds to the reserve of
// the gun chosen in the menu, whatever weapon number the pickup was given.
#include "platform/audio/AudioClip.h"
#include "platform/object/Ref.h"
#include "core/HitTargets.h"

namespace fs {

class Image;
class PlayerWeapons;
class SceneObject;
class Transform;
class WeaponBehavior;

class AmmoPickup : public UseTarget {
 public:
  Ref<SceneObject> weaponObj;
  Ref<WeaponBehavior> WeaponBehaviorComponent;
  Ref<PlayerWeapons> PlayerWeaponsComponent;
  Ref<Transform> myTransform;
  /// Non-zero: the pickup belongs to that pool of the object pool and goes back to it.
  int objectPoolIndex = 0;  // scene
  bool removeOnUse = true;
  AudioClip pickupSound;  // scene
  /// Rounds added to the reserve.
  int ammoToAdd = 1;
  Ref<Image> ammoPickupReticle;  // scene

  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;

  void PickUpItem() override;
  /// Set-up, 1 s after creation: finds the rig and the menu gun.
  Routine DelayForAmmoPickUpStart();

 private:
  bool taken_ = false;
};

}  // namespace fs
