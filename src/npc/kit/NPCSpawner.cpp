/*
 * Fills up to the active limit at start, then replaces NPCs as they are unregistered. CanSpawn
 * guards every path to SpawnOne.
 */
#include "npc/kit/NPCSpawner.h"

#include "npc/AI.h"
#include "platform/object/SceneObject.h"
#include "platform/random/Random.h"

namespace fs {

void NPCSpawner::Start() {
  while (CanSpawn()) SpawnOne();
}

bool NPCSpawner::CanSpawn() const {
  if (!NPCPrefab) return false;
  // With a total of 5 and 3 active, three come at start and two as replacements.
  if (totalToSpawn > 0 && spawnedCount_ >= totalToSpawn) return false;
  return int(NPCs.size()) < maxActiveNpcs;
}

void NPCSpawner::SpawnOne() {
  const float a = Random::Range(0.0f, 6.2831853f);
  // Places the NPC on the circle itself, level with the spawner.
  const glm::vec3 offset(std::cos(a) * spawnRadius, 0, std::sin(a) * spawnRadius);
  // Marked as spawned before it wakes, so its activation leaves the start to this spawner.
  const Prefab build = [this]() -> SceneObject& {
    SceneObject& root = NPCPrefab();
    if (AI* ai = root.GetComponent<AI>()) {
      ai->spawned = true;
      ai->NPCSpawnerComponent = this;
    }
    return root;
  };
  SceneObject& npc = Instantiate(build, transform().position() + offset, transform().rotation());
  ++spawnedCount_;
  AI* ai = npc.GetComponent<AI>();
  if (!ai) return;
  NPCs.emplace_back(ai);
  ai->SpawnNPC();
}

void NPCSpawner::UnregisterSpawnedNPC(AI& ai) {
  std::erase_if(NPCs, [&](const Ref<AI>& r) { return !r || r == &ai; });
  if (CanSpawn()) StartRoutine(Refill());
}

Routine NPCSpawner::Refill() {
  co_await Seconds(spawnDelay);
  // Asked again because several refills may be waiting: if one NPC is left to make, the first
  // refill takes it and the second makes none.
  if (CanSpawn()) SpawnOne();
}

}  // namespace fs
