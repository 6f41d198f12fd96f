/*
 * Steps through the covers of the selected level, keeping its progress in the shared Constants
 * counters. Start zeroes them and opens the first cover, and each ActiveNextCover call opens the
 * one at coverIndex and moves the index on. Open restarts the kill count for every cover.
 */
#include "npc/ZombiesHandler.h"

#include "core/Constants.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"

namespace fs {

void ZombiesHandler::Awake() { instance = this; }

void ZombiesHandler::OnDestroy() {
  if (instance.get() == this) instance.Reset();
}

SceneObject* ZombiesHandler::holder() const {
  // A negative level turns into a huge unsigned number, so the one bound check below covers both
  // ends.
  const size_t level = size_t(Constants::levelSelected);
  return level < zombiesLevelPositions.size() ? zombiesLevelPositions[level].get() : nullptr;
}

void ZombiesHandler::Open(Transform& cover) {
  Constants::tempKillCounter = 0;
  cover.gameObject().SetActive(true);
  Constants::zombiesInCover = int(cover.childCount());
  coverTargeted.Invoke(cover);
}

void ZombiesHandler::Start() {
  Constants::totalCovers = Constants::coverIndex = Constants::zombiesInCover = Constants::tempKillCounter = 0;
  SceneObject* covers = holder();
  if (!covers || covers->transform().childCount() == 0) {
    Log::Tracef("ZombiesHandler: no covers for level index {}", Constants::levelSelected);
    return;
  }
  covers->SetActive(true);
  Open(covers->transform().GetChild(0));
  Constants::totalCovers = int(covers->transform().childCount());
  showTargetDistanceIndicator.Invoke();
  Constants::coverIndex = 1;
  Log::Tracef("zombies in cover {} total covers {}", Constants::zombiesInCover, Constants::totalCovers);
}

void ZombiesHandler::ActiveNextCover() {
  showTargetDistanceIndicator.Invoke();
  Log::Tracef(" call active next cover  : {}", Constants::totalCovers);
  SceneObject* covers = holder();
  // With three covers, Start leaves the index at 1, two calls open covers 1 and 2, and the next
  // stops here. Without covers both counters are 0, which stops here too.
  if (!covers || Constants::coverIndex >= Constants::totalCovers) return;
  Open(covers->transform().GetChild(size_t(Constants::coverIndex)));
  ++Constants::coverIndex;
}

}  // namespace fs
