#pragma once
// Keeps a number of NPCs alive around its position: it makes them from a prefab, starts them,
// and makes a new one a while after one of them dies, up to a total.
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Runtime.h"

namespace fs {

class AI;

class NPCSpawner : public Behaviour {
 public:
  /// The NPC made; its root carries an `AI`.
  Prefab NPCPrefab;
  /// NPCs alive at once.
  int maxActiveNpcs = 3;
  /// NPCs made in all; 0 for no limit.
  int totalToSpawn = 0;
  /// Seconds between a death and its replacement.
  float spawnDelay = 2;
  /// Metres around the spawner the NPCs appear in.
  float spawnRadius = 2;

  std::vector<Ref<AI>> NPCs;

  void Start() override;
  /// Takes a dead NPC off the list; a replacement follows after `spawnDelay`.
  void UnregisterSpawnedNPC(AI& ai);
  int spawnedCount() const { return spawnedCount_; }

 private:
  void SpawnOne();
  bool CanSpawn() const;
  Routine Refill();
  int spawnedCount_ = 0;
};

}  // namespace fs
