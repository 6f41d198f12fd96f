/*
 * Turns the CombatHud's distance indicator off whenever a Player-tagged collider enters, if a HUD
 * exists.
 */
#include "player/kit/MonsterTrigger.h"

#include "platform/physics/Collider.h"
#include "player/kit/CombatHud.h"

namespace fs {

void MonsterTrigger::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player")) return;
  if (CombatHud* hud = CombatHud::instance.get()) hud->showTargetDistanceIndicator(false);
}

}  // namespace fs
