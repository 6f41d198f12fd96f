/*
 * Forwards hits on a body part to the owner's damage component, found among its parents if not
 * assigned.
 */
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

void BodyPartDamage::ApplyDamage(const Hit& hit) {
  if (!damageComponent) return;
  // With a factor of 2, a hit of 5 reaches the owner as 10.
  damageComponent->ApplyDamage(hit.Scaled(damageMultiplier));
}

}  // namespace fs
