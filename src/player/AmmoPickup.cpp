#include "player/AmmoPickup.h"

#include <algorithm>

#include "core/Constants.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Runtime.h"
#include "player/PickupSupport.h"
#include "player/PlayerWeapons.h"
#include "player/kit/ObjectPool.h"
#include "player/kit/PlayAudioAtPos.h"
#include "player/kit/WeaponBehavior.h"

namespace fs {

void AmmoPickup::Awake() { myTransform = transform(); }

void AmmoPickup::OnEnable() {
  // A pooled pickup set out again is a fresh one.
  taken_ = false;
  StartRoutine(DelayForAmmoPickUpStart());
}

Routine AmmoPickup::DelayForAmmoPickUpStart() {
  co_await Seconds(1);
  // 1. The rig; the player walks through the pickup.
  PlayerWeapons* rig = FindPlayerRig();
  if (!rig) co_return;
  PlayerWeaponsComponent = rig;
  IgnorePlayerBody(*rig, gameObject());
  // 2. The menu gun is the one fed.
  for (const Ref<SceneObject>& slot : rig->weaponOrder) {
    if (!slot) continue;
    if (auto* w = slot->GetComponent<WeaponBehavior>(); w && w->weaponNumber == Constants::gunSelected) {
      weaponObj = slot;
      WeaponBehaviorComponent = w;
      break;
    }
  }
}

void AmmoPickup::OnTriggerEnter(Collider& other) {
  if (other.CompareTag("Player")) PickUpItem();
}

void AmmoPickup::PickUpItem() {
  WeaponBehavior* w = WeaponBehaviorComponent.get();
  if (!w || taken_) return;
  // 1. and 2. Rounds into the reserve.
  w->ammo = std::min(w->ammo + ammoToAdd, w->maxAmmo);
  if (pickupSound) PlayAudioAtPos::PlayClipAt(pickupSound, transform().position());
  // 3. A gun not yet owned comes into hand.
  if (!w->isReloading() && !w->haveWeapon && !w->nonReloadWeapon) {
    w->haveWeapon = true;
    if (PlayerWeaponsComponent) PlayerWeaponsComponent->SelectWeapon(w->weaponNumber, false, false);
  }
  // 4. Gone: back to its pool, or destroyed.
  if (!removeOnUse) return;
  taken_ = true;
  ReleaseDecals(gameObject());
  ObjectPool* pool = ObjectPool::instance.get();
  if (objectPoolIndex != 0 && pool && pool->Return(size_t(objectPoolIndex), gameObject())) return;
  Destroy(gameObject());
}

}  // namespace fs
