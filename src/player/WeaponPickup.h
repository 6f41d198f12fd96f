#pragma once
// A weapon lying in the level: walking into it (or using it) gives its weapon slot of the
// player's rig, or tops up the slot's reserve when the player already owns it. With hands full
// the weapon in hand (or the next droppable one) makes room.
#include "platform/audio/AudioClip.h"
#include "platform/object/Ref.h"
#include "core/HitTargets.h"

namespace fs {

class Image;
class PlayerWeapons;
class SceneObject;
class Transform;
class WeaponBehavior;

class WeaponPickup : public UseTarget {
 public:
  /// The rig's weapon object this pickup stands for, found at set-up.
  Ref<SceneObject> weaponObj;
  Ref<Transform> myTransform;
  int weaponNumber = 0;  // scene
  int weaponToDrop = 0;
  /// Consumed when taken; when false it stays and stands for an unlimited supply.
  bool removeOnUse = true;
  /// Game time when the removal wait began, seconds.
  double startTime = 0;
  AudioClip pickupSound, fullSound;  // scene
  Ref<Image> weaponPickupReticle;    // scene

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  void PickUpItem() override;
  /// Removes the pickup `wait` seconds from now.
  void DestroyWeapon(float wait);
  /// Set-up, 1 s after creation: finds the rig and the weapon.
  Routine DelayForWeaponPickUpStart();

 private:
  void MakeRoom(PlayerWeapons& rig, WeaponBehavior& taken);
  void LetGo(PlayerWeapons& rig, int slot, WeaponBehavior& taken);
  void Remove();

  Ref<PlayerWeapons> rig_;
  bool destroyPending_ = false;
  float destroyWait_ = 0;
  bool gone_ = false;
};

}  // namespace fs
