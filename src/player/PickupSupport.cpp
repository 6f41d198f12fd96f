/*
 * Ties a weapon or ammunition pickup to the player's rig: finds the rig below the tagged camera,
 * exempts the pickup's solid shapes from the body capsule and hands its bullet marks back.
 */
#include "player/PickupSupport.h"

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Runtime.h"
#include "player/PlayerWeapons.h"
#include "player/kit/WeaponEffects.h"

namespace fs {

PlayerWeapons* FindPlayerRig() {
  SceneObject* camera = FindWithTag("MainCamera");
  // True searches inactive children too, so a rig that is switched off is still found.
  return camera ? camera->GetComponentInChildren<PlayerWeapons>(true) : nullptr;
}

void IgnorePlayerBody(const PlayerWeapons& rig, SceneObject& pickup) {
  if (!rig.playerObj || !rig.playerObj->activeInHierarchy()) return;
  auto* capsule = rig.playerObj->GetComponent<CapsuleCollider>();
  if (!capsule) return;
  // The solid shapes only: an ignored pair would silence the pickup's trigger as well.
  for (Collider* collider : pickup.GetComponents<Collider>()) {
    if (!collider->isTrigger()) Physics::IgnoreCollision(*collider, *capsule);
  }
}

void ReleaseDecals(SceneObject& pickup) { WeaponEffects::ReleaseMarks(pickup); }

}  // namespace fs
