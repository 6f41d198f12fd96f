/*
 * Re-arms the revive offer and steps both level counters, each wrapping separately.
 */
#include "core/Constants.h"

namespace fs {

void Constants::Start() { oneTime = true; }

void Constants::AdvanceLevel() {
  levelSelected = (levelSelected + 1) % kLevelsPerMode;
  currentLevel = (currentLevel + 1) % kLevelCounterWrap;
}

}  // namespace fs
