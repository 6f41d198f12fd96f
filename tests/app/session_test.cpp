#include <string>

#include "core/Constants.h"
#include "core/_GameManager.h"
#include "frontend/LocalizationGeneric.h"
#include "frontend/MainMenu_ViewPresenter.h"
#include "mission/SceneUIManager.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

// Every name a component gives to session state, dirtied and then reset: a flag kept outside
// the one session object would survive the reset and leak from one test (or run) into the next.
TEST(SessionTest, ResetPutsEveryNamedFlagBackToItsStart) {
  struct Flag {
    const char* name;
    bool& value;
    bool start;
  };
  const Flag flags[] = {
      {"SceneUIManager::isTarget", SceneUIManager::isTarget, false},
      {"SceneUIManager::isSniper", SceneUIManager::isSniper, false},
      {"SceneUIManager::isMainBridgeDestroyed", SceneUIManager::isMainBridgeDestroyed, false},
      {"MainMenu_ViewPresenter::isAd", MainMenu_ViewPresenter::isAd, false},
      {"_GameManager::isVideo", _GameManager::isVideo, false},
      {"Constants::oneTime", Constants::oneTime, true},
      {"Constants::mine", Constants::mine, false},
      {"Constants::fired", Constants::fired, false},
      {"Constants::freeCivilians", Constants::freeCivilians, false},
      {"Constants::transparent", Constants::transparent, false},
  };
  for (const Flag& flag : flags) flag.value = !flag.start;
  LocalizationGeneric::selectedLanguage = "German";
  _GameManager::PlayerHealth = 7;
  Constants::levelSelected = Constants::currentLevel = 12;
  Constants::killCounter = Constants::headShotCounter = 3;
  Constants::currenctMode = "Double";
  Constants::missionFailDetails = "YOU ENCOUNTERED A MINE";

  ResetSession();

  for (const Flag& flag : flags) EXPECT_EQ(flag.value, flag.start) << flag.name;
  EXPECT_EQ(LocalizationGeneric::selectedLanguage, "English");
  EXPECT_EQ(_GameManager::PlayerHealth, _GameManager::PLAYER_MAX_HEALTH);
  EXPECT_EQ(Constants::levelSelected, 0);
  EXPECT_EQ(Constants::currentLevel, 0);
  EXPECT_EQ(Constants::killCounter, 0);
  EXPECT_EQ(Constants::headShotCounter, 0);
  EXPECT_EQ(Constants::currenctMode, "null");
  EXPECT_TRUE(Constants::missionFailDetails.empty());
}

// The level index wraps within the mode's levels, the unlock counter at its own wrap, so that
// after the last level the counter passes the last index and unlocks nothing more.
TEST(SessionTest, AdvancingWrapsTheLevelWithinTheModeAndTheCounterPastIt) {
  struct Case {
    int level, counter;
    int nextLevel, nextCounter;
  };
  const Case cases[] = {
      {0, 0, 1, 1},
      {kLevelsPerMode - 1, kLevelsPerMode - 1, 0, kLevelsPerMode},
      {kLevelsPerMode - 1, kLevelCounterWrap - 1, 0, 0},
  };
  for (const Case& c : cases) {
    ResetSession();
    Constants::levelSelected = c.level;
    Constants::currentLevel = c.counter;
    Constants::AdvanceLevel();
    EXPECT_EQ(Constants::levelSelected, c.nextLevel) << c.level;
    EXPECT_EQ(Constants::currentLevel, c.nextCounter) << c.counter;
  }
  Constants::levelSelected = kLevelsPerMode + 2;
  EXPECT_EQ(Constants::LevelOfMode(), 2);
}

TEST(SessionTest, KillsAndHeadShotsAreCountedUntilTheMissionClearsThem) {
  ResetSession();
  Constants::CountKills();
  Constants::CountKills(2);
  Constants::CountHeadShot();
  EXPECT_EQ(Constants::killCounter, 3);
  EXPECT_EQ(Constants::headShotCounter, 1);
  Constants::ClearMissionCounters();
  EXPECT_EQ(Constants::killCounter, 0);
  EXPECT_EQ(Constants::headShotCounter, 0);
}

}  // namespace
}  // namespace fs::test
