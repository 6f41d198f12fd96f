#include "core/Constants.h"

namespace fs {

void Constants::Start() { oneTime = true; }

void Constants::ResetForTests() {
  freeCivilians = false;
  rocketfire = 4;
  totalCovers = 0;
  coverIndex = 0;
  zombiesInCover = 0;
  tempKillCounter = 0;
  fired = false;
  lastLevelUnlock = "lastLevelUnlock";
  levelSelected = 0;
  currentLevel = 0;
  gunSelected = 0;
  totalEnemies = 0;
  killCounter = 0;
  headShotCounter = 0;
  oneTime = true;
  totalCoins = "totalCoins";
  musicPref = "musicPref";
  soundPref = "soundPref";
  gun2 = "gun2";
  gun1 = "gun1";
  gun3 = "gun3";
  gun0 = "gun0";
  transparent = false;
  currenctMode = "null";
  jacket = "jacket";
  turorial = "tutorial";
  jacketPower = 0;
  missionFailDetails.clear();
  mine = false;
  modeSelection_Index = 0;
}

}  // namespace fs
