#include "player/WeaponPickup.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "player/PickupSupport.h"
#include "player/PlayerWeapons.h"
#include "player/kit/PlayAudioAtPos.h"
#include "player/kit/WeaponBehavior.h"

namespace fs {

void WeaponPickup::Awake() {
  myTransform = transform();
  StartRoutine(DelayForWeaponPickUpStart());
}

Routine WeaponPickup::DelayForWeaponPickUpStart() {
  co_await Seconds(1);
  // 1. The rig and the slot of this pickup's weapon number.
  PlayerWeapons* rig = FindPlayerRig();
  if (!rig) co_return;
  rig_ = rig;
  for (const Ref<SceneObject>& slot : rig->weaponOrder) {
    if (!slot) continue;
    if (auto* w = slot->GetComponent<WeaponBehavior>(); w && w->weaponNumber == weaponNumber) {
      weaponObj = slot;
      break;
    }
  }
  // 2. The player walks through it rather than into it.
  IgnorePlayerBody(*rig, gameObject());
}

void WeaponPickup::OnTriggerEnter(Collider& other) {
  if (other.CompareTag("Player")) PickUpItem();
}

void WeaponPickup::PickUpItem() {
  PlayerWeapons* rig = rig_.get();
  WeaponBehavior* w = weaponObj ? weaponObj->GetComponent<WeaponBehavior>() : nullptr;
  if (!rig || !w || gone_) return;

  // 1. Already owned: top up the reserve, unless it is full, unlimited or a melee weapon.
  if (w->haveWeapon) {
    if (w->ammo >= w->maxAmmo || !removeOnUse || w->meleeSwingDelay != 0) {
      if (fullSound) PlayAudioAtPos::PlayClipAt(fullSound, transform().position());
      return;
    }
    w->ammo = std::min(w->ammo + w->bulletsPerClip, w->maxAmmo);
    Remove();
    return;
  }
  // 2. A new weapon: room first, then into hand.
  if (rig->totalWeapons == rig->maxWeapons && w->addsToTotalWeaps) MakeRoom(*rig, *w);
  w->haveWeapon = true;
  w->dropWillDupe = !removeOnUse;
  rig->SelectWeapon(w->weaponNumber, false, false);
  rig->UpdateTotalWeapons();
  // 3.
  Remove();
}

void WeaponPickup::MakeRoom(PlayerWeapons& rig, WeaponBehavior& taken) {
  WeaponBehavior* inHand = rig.CurrentWeaponBehaviorComponent.get();
  if (!inHand) return;
  if (inHand->droppable) {
    LetGo(rig, rig.currentWeapon, taken);
    return;
  }
  // The weapon in hand is kept: the first droppable owned one from it onward goes instead.
  const int count = int(rig.weaponOrder.size());
  for (int step = 0; step < count; ++step) {
    const int i = (rig.currentWeapon + step) % count;
    if (WeaponBehavior* w = rig.Slot(i); w && w->haveWeapon && w->droppable) {
      weaponToDrop = i;
      LetGo(rig, i, taken);
      return;
    }
  }
}

void WeaponPickup::LetGo(PlayerWeapons& rig, int slot, WeaponBehavior& taken) {
  WeaponBehavior* leaving = rig.Slot(slot);
  if (!leaving) return;
  // An unlimited supply, or a weapon that would leave a copy, goes without a pickup appearing.
  if (!removeOnUse || taken.dropWillDupe || leaving->dropWillDupe) {
    leaving->haveWeapon = false;
    leaving->dropWillDupe = false;
    taken.dropWillDupe = true;
  } else {
    rig.DropWeapon(slot);
  }
}

void WeaponPickup::Remove() {
  if (pickupSound) PlayAudioAtPos::PlayClipAt(pickupSound, transform().position());
  if (!removeOnUse) return;
  gone_ = true;
  ReleaseDecals(gameObject());
  Destroy(gameObject());
}

void WeaponPickup::DestroyWeapon(float wait) {
  startTime = Time::time();
  destroyWait_ = wait;
  destroyPending_ = true;
}

void WeaponPickup::Update() {
  if (!destroyPending_ || gone_ || Time::time() <= startTime + destroyWait_) return;
  gone_ = true;
  ReleaseDecals(gameObject());
  Destroy(gameObject());
}

}  // namespace fs
