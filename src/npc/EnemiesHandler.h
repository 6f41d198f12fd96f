#pragma once
// The spawner of path enemies: one holder of spawn points per level index, whose children are
// the points in order; the level's first enemies are already placed, and each death sends the
// next one to the next point while few enough bodies remain, until the mission's enemy total
// has been created. On level indices 7 to 9 the replacement comes 3 s (game time) after the
// death.
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Runtime.h"

namespace fs {

class SceneObject;

class EnemiesHandler : public Behaviour {
 public:
  static inline Ref<EnemiesHandler> instance;

  /// The holder of spawn points per level index.
  std::vector<Ref<SceneObject>> enemiesLevelPositions;
  /// The path enemy spawned.
  Prefab enemiesModel;
  /// Enemies created so far, the pre-placed ones included.
  int totalEnemiesCreated = 0;
  /// Enemies already placed in each level's holder.
  std::vector<int> enemiesAlreadyCreated;
  /// Spawning waits until no more than this many objects tagged "Flesh" remain.
  int enemieslength = 3;

  /// Seconds of game time the replacement waits on the levels that wait.
  static constexpr float kSpawnDelay = 3;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Spawns the next path enemy when the rules allow it (at once, or after the wait).
  void InstantiateEnemy();
  /// Level indices whose replacements wait `kSpawnDelay`.
  static bool Waits(int levelIndex) { return levelIndex >= 7 && levelIndex <= 9; }

 private:
  Routine SpawnAfterWait();
  void SpawnIfAllowed();
  SceneObject* holder() const;
};

}  // namespace fs
