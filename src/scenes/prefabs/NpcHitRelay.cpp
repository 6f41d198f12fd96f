/*
 * Passes a hit to the CharacterDamage on the same object, looked up anew for each hit and dropped
 * if there is none.
 */
#include "scenes/prefabs/NpcHitRelay.h"

#include "npc/AI.h"
#include "platform/object/SceneObject.h"
#include "platform/object/Transform.h"
#include "npc/CharacterDamage.h"

namespace fs {

void NpcHitRelay::ApplyDamage(const DamageHit& hit) {
  if (auto* damage = GetComponent<CharacterDamage>()) {
    damage->ApplyDamage(hit.amount, hit.attackDirection, hit.attackerPosition, hit.attacker.get(), hit.isPlayer,
                        hit.isExplosion);
  }
}

// An object without an AI component counts as not enabled.
bool NpcHitRelay::aiEnabled() const {
  const AI* ai = GetComponent<AI>();
  return ai && ai->enabled();
}

}  // namespace fs
