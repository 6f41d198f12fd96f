/*
 * Copies a chosen mode and level into the preference store and the session values, and maps a mode
 * to its scene.
 */
#include "core/GameStartup.h"

#include "core/Constants.h"
#include "platform/prefs/Prefs.h"

namespace fs {

void ApplyGameStartOptions(const GameStartOptions& options) {
  // The test is for presence, not value, so mode 0 is applied too.
  if (options.mode) {
    Prefs::SetInt("ChapterSelected", *options.mode);
    Constants::modeSelection_Index = *options.mode;
  }
  if (options.level) {
    Constants::levelSelected = *options.level;
    Constants::currentLevel = *options.level;
  }
}

const char* MissionSceneOfMode(int mode) {
  switch (mode) {
    case 0: return "GamePlay";
    case 1: return "Desert";
    case 2: return "NightMode";
    default: return "FreeZombieMode";
  }
}

}  // namespace fs
