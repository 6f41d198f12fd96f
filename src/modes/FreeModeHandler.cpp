/*
 * Runs the free mode's match: resets the statistics, places the player and replaces removed
 * civilians. `SetNewCivilian` copies the path settings at once and `Replace` creates the new
 * civilian after a wait.
 */
#include "modes/FreeModeHandler.h"

#include "modes/Coin.h"
#include "modes/ModeStats.h"
#include "modes/PlayerStart.h"
#include "platform/animation/Animator.h"
#include "platform/object/SceneObject.h"
#include "platform/pathmove/PathMover.h"
#include "platform/random/Random.h"
#include "platform/ui/Text.h"

namespace fs {

// Held by value, because the old mover is destroyed with its civilian while `Replace` is still
// waiting.
struct FreeModeHandler::PathSettings {
  Ref<WaypointPath> path;
  bool reverse = false;
  bool moveToPath = false;
  int startPoint = -1;
};

void FreeModeHandler::Awake() {
  instance = this;
  ModeStats::Begin();
}

void FreeModeHandler::Start() { SetPlayerPosition(); }

void FreeModeHandler::SetPlayerPosition() { PlaceAtRandomStart(playerPositions, {mainFpsPlayer, fpsPlayer}); }

void FreeModeHandler::SetNewCivilian(PathMover* mover, glm::vec3 position) {
  if (!mover) return;
  StartRoutine(Replace({mover->path, mover->reverse, mover->moveToPath, mover->startPoint}, position));
}

Routine FreeModeHandler::Replace(PathSettings settings, glm::vec3 position) {
  co_await Seconds(reInstantiate_Time);
  if (civilians.empty()) co_return;
  // The upper bound is exclusive: three templates give an index from 0 to 2.
  const Prefab& civilian = civilians[Random::Range(0, static_cast<int>(civilians.size()))];
  clone = Instantiate(civilian, position, glm::quat(1, 0, 0, 0));
  lastMover = clone->GetComponent<PathMover>();
  if (PathMover* mover = lastMover.get()) {
    // The clone takes over the old civilian's path settings in place of its template's.
    mover->path = settings.path;
    mover->reverse = settings.reverse;
    mover->moveToPath = settings.moveToPath;
    mover->startPoint = settings.startPoint;
  }
  co_await Seconds(1);
}

void FreeModeHandler::EnableCoinText() { Coin::ShowCollected(coinTextAnim.get(), coinText.get()); }

void FreeModeHandler::Update() { ModeStats::Watch(); }

}  // namespace fs
