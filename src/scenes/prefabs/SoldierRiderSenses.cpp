/*
 * Switches a rider between dormant and on guard by writing fields of the AI beside it and toggling
 * that object's behaviours. Without an AI both calls do nothing; a missing damage or weapon
 * component is skipped.
 */
#include "scenes/prefabs/SoldierRiderSenses.h"

#include "npc/AI.h"
#include "npc/CharacterDamage.h"
#include "npc/kit/NPCAttack.h"
#include "platform/object/SceneObject.h"

namespace fs {
namespace {

void SetEnabledIfAny(Behaviour* b, bool enabled) {
  if (b) b->SetEnabled(enabled);
}

}  // namespace

void SoldierRiderSenses::SensesOff() {
  AI* ai = GetComponent<AI>();
  if (!ai) return;
  ai->listenRange = 0;
  ai->shootRange = 50000;
  ai->attackRange = 50000;
  ai->SetEnabled(false);
  SetEnabledIfAny(GetComponent<CharacterDamage>(), false);
  SetEnabledIfAny(GetComponent<NPCAttack>(), false);
  ai->target = nullptr;
  ai->targetVisible = false;
}

// Does not write shootRange, attackRange or target, which SensesOff set to 50000, 50000 and null.
void SoldierRiderSenses::SensesOn() {
  AI* ai = GetComponent<AI>();
  if (!ai) return;
  ai->standWatch = true;
  ai->SetEnabled(true);
  SetEnabledIfAny(GetComponent<CharacterDamage>(), true);
  SetEnabledIfAny(GetComponent<NPCAttack>(), true);
  ai->listenRange = 20000;
  ai->targetVisible = true;
}

}  // namespace fs
