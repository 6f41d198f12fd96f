/*
 * Passes both calls to the BodyPartDamage found on the same object at the time of the call;
 * without one, a hit is dropped and the owner's AI reads as not enabled.
 */
#include "scenes/prefabs/BodyPartHitRelay.h"

#include "npc/kit/BodyPartDamage.h"
#include "platform/object/SceneObject.h"
#include "platform/object/Transform.h"

namespace fs {

void BodyPartHitRelay::ApplyDamage(const DamageHit& hit) {
  if (auto* part = GetComponent<BodyPartDamage>()) {
    part->ApplyDamage(hit.amount, hit.attackDirection, hit.attackerPosition, hit.attacker.get(), hit.isPlayer,
                      hit.isExplosion);
  }
}

bool BodyPartHitRelay::ownerAiEnabled() const {
  const BodyPartDamage* part = GetComponent<BodyPartDamage>();
  return part && part->ownerAiEnabled();
}

}  // namespace fs
