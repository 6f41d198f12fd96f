/*
 * Keeps the zombie match supplied with zombies. `Zombies` tries one order a frame until the total
 * is reached, `TrySpawn` picks the point, and `InstantiateZombie` creates the zombie after a
 * delay. A death reported to `ZombieKilled` frees a place and starts the loop again.
 * `zombiesSpawned` includes orders still waiting, while `alive_` counts zombies already created.
 */
#include "modes/ZombieModeHandler.h"

#include <algorithm>

#include "modes/Coin.h"
#include "modes/ModeStats.h"
#include "modes/PlayerStart.h"
#include "modes/ZombieSpawnPointDetector.h"
#include "platform/animation/Animator.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/random/Random.h"
#include "platform/ui/Text.h"

namespace fs {

void ZombieModeHandler::Awake() {
  instance = this;
  ModeStats::Begin();
}

void ZombieModeHandler::Start() {
  SetPlayerPosition();
  StartRoutine("Zombies", Zombies());
}

void ZombieModeHandler::SetPlayerPosition() { PlaceAtRandomStart(playerPositions, {mainFpsPlayer, fpsPlayer}); }

Routine ZombieModeHandler::Zombies() {
  while (zombiesSpawned < totalZombiesToSpawn) {
    co_await NextFrame();
    TrySpawn();
  }
}

void ZombieModeHandler::TrySpawn() {
  const ZombieSpawnPointDetector* detector = ZombieSpawnPointDetector::instance.get();
  if (!detector || zombies.empty()) return;
  const auto& points = detector->zombiesSpawnPointList;
  // Failing here orders nothing, and the loop tries again next frame. The total is tested again
  // because the count may have changed during the loop's wait.
  if (static_cast<int>(points.size()) < totalZombiesToSpawn || zombiesSpawned >= totalZombiesToSpawn) return;
  const Transform* point = points[Random::Range(0, static_cast<int>(points.size()))].get();
  if (!point) return;
  StartRoutine(InstantiateZombie(point->position()));
  // Counted at the order, not at the appearance; otherwise the loop would go on ordering every
  // frame of the delay.
  ++zombiesSpawned;
}

Routine ZombieModeHandler::InstantiateZombie(glm::vec3 position) {
  co_await Seconds(reInstantiate_Time);
  const Prefab& zombie = zombies[Random::Range(0, static_cast<int>(zombies.size()))];
  clone = Instantiate(zombie, position, glm::quat(1, 0, 0, 0));
  Log::Tracef("zombie mode: a zombie at {:.1f} {:.1f} {:.1f}", position.x, position.y, position.z);
  ++alive_;
  ModeStats& stats = ModeStats::Current();
  stats.maxAlive = std::max(stats.maxAlive, alive_);
  co_await Seconds(1);
}

void ZombieModeHandler::ZombieKilled() {
  ++killCount;
  // Lowered before the loop restarts: with 3 of 3 ordered, a death gives 2, and the loop orders
  // one more and ends.
  --zombiesSpawned;
  alive_ = std::max(0, alive_ - 1);
  ModeStats::Current().killCount = killCount;
  // The replacement is ordered from here rather than from the dying zombie, whose routines end
  // with it: a wait longer than its removal would otherwise lose the order and the match would
  // run one zombie short for good.
  StartRoutine("Zombies", Zombies());
}

void ZombieModeHandler::EnableCoinText() { Coin::ShowCollected(coinTextAnim.get(), coinText.get()); }

void ZombieModeHandler::Update() { ModeStats::Watch(); }

}  // namespace fs
