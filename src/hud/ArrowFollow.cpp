/*
 * Turns the arrow each frame towards one target, chosen in a fixed order: the nearest listed
 * enemy, then the level's objectives while the kill counter differs from the enemy total, then the
 * loot. Enemies come in through AddNPC and leave through UnregisterNPC or, once destroyed, through
 * the sweep in FindCloset_Target. The lists Npcs and distance run in parallel, so an entry has to
 * be added to or erased from both.
 */
#include "hud/ArrowFollow.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "core/Constants.h"
#include "npc/companion.h"
#include "npc/AI.h"
#include "platform/object/SceneObject.h"
#include "platform/object/Transform.h"
#include "platform/prefs/Prefs.h"

namespace fs {

void ArrowFollow::Start() {
  const int mode = Prefs::GetInt("ChapterSelected");
  // The arrow is not used in the two wave modes.
  if (mode == 3 || mode == 4) gameObject().SetActive(false);
}

void ArrowFollow::AddNPC(SceneObject& npc) {
  if (npc.GetComponent<companion>()) return;
  Npcs.emplace_back(npc);
  // A placeholder that keeps the lists equally long; the next search fills in the real distance.
  distance.push_back(0);
}

void ArrowFollow::UnregisterNPC(AI& ai) {
  // Walked from the back, so an erase does not shift entries still to be checked. The walk goes on
  // after a match because AddNPC does not refuse duplicates.
  for (size_t i = Npcs.size(); i-- > 0;) {
    if (!Npcs[i] || Npcs[i]->GetComponent<AI>() != &ai) continue;
    Npcs.erase(Npcs.begin() + static_cast<std::ptrdiff_t>(i));
    distance.erase(distance.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Keeps the index inside the shorter list: index 4 of five entries becomes 3 when one goes, and
  // an empty list gives 0.
  index = std::min(index, std::max(0, static_cast<int>(Npcs.size()) - 1));
}

void ArrowFollow::FindCloset_Target() {
  // Enemies destroyed without unregistering leave the list, or the arrow would never move on
  // to the objectives.
  for (size_t i = Npcs.size(); i-- > 0;) {
    if (Npcs[i]) continue;
    Npcs.erase(Npcs.begin() + static_cast<std::ptrdiff_t>(i));
    if (i < distance.size()) distance.erase(distance.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (Npcs.empty()) return;
  distance.resize(Npcs.size());
  const glm::vec3 here = transform().position();
  for (size_t i = 0; i < Npcs.size(); ++i) distance[i] = glm::distance(here, Npcs[i]->transform().position());
  index = static_cast<int>(std::min_element(distance.begin(), distance.end()) - distance.begin());
}

void ArrowFollow::Update() {
  // 1. The nearest enemy.
  FindCloset_Target();
  if (!Npcs.empty()) {
    // The search above has just dropped dead entries and set the index, so it is valid here.
    if (const Ref<SceneObject>& npc = Npcs[index]) transform().LookAt(npc->transform().position());
    return;
  }
  // 2. No enemy listed while some are still alive: the level's objectives.
  if (Constants::totalEnemies != Constants::killCounter) {
    PointAtObjectives();
    return;
  }
  // 3. All enemies down: the loot, or nothing more to show.
  PointAtLoot();
}

void ArrowFollow::PointAtObjectives() {
  if (!eventCollisionTrigger.empty()) {
    // A bomb without a defused callback counts as still to be defused.
    const auto defused = [](const BombTrigger& bomb) { return bomb.defused && bomb.defused(); };
    const BombTrigger& first = eventCollisionTrigger[0];
    if (!defused(first) && first.trigger) {
      pickUps = &first.trigger->transform();
    } else if (eventCollisionTrigger.size() > 1 && !defused(eventCollisionTrigger[1]) &&
               eventCollisionTrigger[1].trigger) {
      pickUps = &eventCollisionTrigger[1].trigger->transform();
    }
  }
  if (barrelDestroy && !barrelSeen_) {
    // The barrel is taken only once; pickUps holds it in later frames unless an undefused bomb
    // above sets its own trigger again.
    barrelSeen_ = true;
    pickUps = &barrelDestroy->transform();
  }
  LookAtPickUps();
}

void ArrowFollow::PointAtLoot() {
  // The loot is taken only when pickUps is empty. An earlier target is followed until its object
  // goes inactive, and then the arrow switches off.
  if (lootTrigger && !pickUps) {
    pickUps = &lootTrigger->transform();
  } else if ((!lootTrigger && !pickUps) || (pickUps && !pickUps->gameObject().activeInHierarchy())) {
    gameObject().SetActive(false);
    return;
  }
  LookAtPickUps();
}

void ArrowFollow::LookAtPickUps() {
  if (pickUps) transform().LookAt(pickUps->position());
}

}  // namespace fs
