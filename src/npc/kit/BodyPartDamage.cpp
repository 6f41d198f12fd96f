#include "npc/kit/BodyPartDamage.h"

#include "npc/AI.h"
#include "npc/CharacterDamage.h"
#include "platform/object/SceneObject.h"

namespace fs {

void BodyPartDamage::Awake() {
  if (!damageComponent) damageComponent = GetComponentInParent<CharacterDamage>();
}

bool BodyPartDamage::ownerAiEnabled() const {
  const CharacterDamage* owner = damageComponent.get();
  const AI* ai = owner ? owner->AIComponent.get() : nullptr;
  return ai && ai->enabled();
}

void BodyPartDamage::ApplyDamage(float damage, glm::vec3 attackDir, glm::vec3 attackerPos,
                                 Transform* attacker, bool isPlayer, bool isExplosion,
                                 Rigidbody* hitBody, float bodyForce) {
  if (!damageComponent) return;
  damageComponent->ApplyDamage(damage * damageMultiplier, attackDir, attackerPos, attacker, isPlayer,
                               isExplosion, hitBody, bodyForce);
}

}  // namespace fs
