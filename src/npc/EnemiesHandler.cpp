/*
 * Spawns replacement enemies one request at a time, with `totalEnemiesCreated` serving both as the
 * tally and as the index of the next spawn point. Start seeds it for the level, and a dying
 * EnemyAi calls InstantiateEnemy, which reaches SpawnIfAllowed directly or after a wait.
 */
#include "npc/EnemiesHandler.h"

#include "core/Constants.h"
#include "core/HitLayers.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"

namespace fs {

void EnemiesHandler::Awake() { instance = this; }

void EnemiesHandler::OnDestroy() {
  // Another handler may have registered since; its entry must survive this one's destruction.
  if (instance.get() == this) instance.Reset();
}

SceneObject* EnemiesHandler::holder() const {
  // A negative level becomes a huge unsigned value, so the one bounds check rejects it as well.
  const size_t level = size_t(Constants::levelSelected);
  return level < enemiesLevelPositions.size() ? enemiesLevelPositions[level].get() : nullptr;
}

void EnemiesHandler::Start() {
  Log::Trace("Enemies Handler");
  Constants::ClearMissionCounters();
  const size_t level = size_t(Constants::levelSelected);
  totalEnemiesCreated = level < enemiesAlreadyCreated.size() ? enemiesAlreadyCreated[level] : 0;
  Log::Tracef("total enemies created {} total is {}", totalEnemiesCreated, Constants::totalEnemies);
  if (SceneObject* points = holder()) points->SetActive(true);
}

void EnemiesHandler::InstantiateEnemy() {
  if (Waits(Constants::levelSelected)) {
    StartRoutine(SpawnAfterWait());
  } else {
    SpawnIfAllowed();
  }
}

Routine EnemiesHandler::SpawnAfterWait() {
  // The limits are tested after the wait, so they reflect spawns and deaths that happened
  // meanwhile.
  co_await Seconds(kSpawnDelay);
  SpawnIfAllowed();
}

void EnemiesHandler::SpawnIfAllowed() {
  // The living enemies' bodies, the dying one included (it goes at the end of the frame).
  const int bodies = int(FindObjectsWithTag(TagName(HitTag::Flesh)).size());
  // With a limit of 3, three bodies still allow a spawn and four refuse it.
  if (bodies > enemieslength || totalEnemiesCreated >= Constants::totalEnemies) return;
  SceneObject* points = holder();
  // A holder with fewer points than enemies to create is a level's mistake: say so, spawn none.
  if (!points || size_t(totalEnemiesCreated) >= points->transform().childCount() || !enemiesModel) {
    Log::Tracef("Enemies Handler: no spawn point {} for level index {}", totalEnemiesCreated, Constants::levelSelected);
    return;
  }
  Log::Tracef("total enemies created {} total is {}", totalEnemiesCreated, Constants::totalEnemies);
  const glm::vec3 at = points->transform().GetChild(size_t(totalEnemiesCreated)).position();
  Instantiate(enemiesModel, at, glm::quat(1, 0, 0, 0));
  // Advances only after a spawn, so a refused request leaves the same point for the next.
  ++totalEnemiesCreated;
}

}  // namespace fs
