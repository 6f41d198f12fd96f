#pragma once
// The run's session state in one object: the chosen mode and level, the mission's counters and
// the one-shot flags handed between components. The components keep their familiar names for
// these values (`Constants::levelSelected`, `SceneUIManager::isTarget`, ...) as references into
// this object, so putting the whole session back to its start is one assignment and no flag can
// be forgotten by a reset.
#include <string>

namespace fs {

/// Levels of every levelled mode (0 to 20).
constexpr int kLevelsPerMode = 21;
/// `currentLevel`, the unlocking counter, wraps at this count, so it passes the last level
/// index once the last level is done.
constexpr int kLevelCounterWrap = 25;

struct Session {
  // Progress.
  int modeSelection_Index = 0;
  int levelSelected = 0;
  int currentLevel = 0;
  int gunSelected = 0;
  // The mission's counters.
  int totalEnemies = 0;
  int killCounter = 0;
  int headShotCounter = 0;
  /// Of the kills, those by the ridden vehicle's contact.
  int bikeKillCounter = 0;
  int totalCovers = 0;
  int coverIndex = 0;
  int zombiesInCover = 0;
  int tempKillCounter = 0;
  int rocketfire = 4;
  float jacketPower = 0;
  int playerHealth = 100;
  // One-shot flags and texts handed between components.
  bool freeCivilians = false;
  bool fired = false;
  bool oneTime = true;
  bool transparent = false;
  bool mine = false;
  bool isVideo = false;
  bool isAd = false;
  bool isMainBridgeDestroyed = false;
  bool isTarget = false;
  bool isSniper = false;
  std::string currenctMode = "null";
  std::string missionFailDetails;
  std::string selectedLanguage = "English";
};

}  // namespace fs
