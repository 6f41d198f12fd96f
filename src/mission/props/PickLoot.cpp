/*
 * Keeps one loot placer reachable through `instance` and, on request, spawns a randomly picked
 * template, unrotated, at each spawn point that is set for the current level.
 */
#include "mission/props/PickLoot.h"

#include "core/Constants.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/random/Random.h"

namespace fs {

void PickLoot::Start() { Singleton(); }

void PickLoot::Singleton() {
  if (instance && instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  instance = this;
}

void PickLoot::Instantiate_Loots() {
  const int level = Constants::levelSelected;
  if (level < 0 || level >= static_cast<int>(isLootLevel.size()) || !isLootLevel[level]) return;
  // The two per-level lists are sized separately, so the index is checked against each.
  // `isLootLevel` starts empty, so nothing drops until it is filled.
  if (level >= static_cast<int>(lootSpawnPoints.size()) || lootSpawnPoints[level].spawnPoints.empty()) return;
  if (loots.empty()) {
    Log::Trace("loot level without loot templates: nothing dropped");
    return;
  }
  for (const Ref<Transform>& point : lootSpawnPoints[level].spawnPoints) {
    if (!point) continue;
    const Prefab& loot = loots[Random::Range(0, static_cast<int>(loots.size()))];
    Instantiate(loot, point->position(), glm::quat(1, 0, 0, 0));
  }
}

}  // namespace fs
