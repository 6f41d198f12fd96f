// The playtester plays real missions through the player's inputs: kill-all, head-shot and
// prop levels are won, the bike and car rides too, and a playtester told to stand still loses
// to the enemies.
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "core/Constants.h"
#include "core/GameStartup.h"
#include "mission/LevelHandler.h"
#include "mission/MissionLog.h"
#include "mission/SceneUIManager.h"
#include "modes/ModeStats.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"
#include "player/kit/FPSPlayer.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

class AutoplayTest : public GameTest {
 protected:
  /// Opens level `level` of chapter 1 straight away with the playtester driving.
  void Play(int level, Autoplay::Tactic tactic = Autoplay::Tactic::Win) {
    Prefs::SetInt(Constants::lastLevelUnlock + "0", level + 1);
    ApplyGameStartOptions({0, level});
    runtime().AddSystem(std::make_unique<Autoplay>(runtime(), Autoplay::Settings{0, level, std::nullopt, tactic}));
    Load("GamePlay");
  }
  /// Opens level `level` of story mode `mode` (1 the Desert, 2 the night) in its scene.
  void PlayStory(int mode, int level) {
    Prefs::SetInt(Constants::lastLevelUnlock + std::to_string(mode), level + 1);
    ApplyGameStartOptions({mode, level});
    runtime().AddSystem(std::make_unique<Autoplay>(runtime(), Autoplay::Settings{mode, level, std::nullopt}));
    Load(MissionSceneOfMode(mode));
  }
  /// Opens level `level` of the bike (5) or car (6) mode in its scene, the playtester riding,
  /// or the free (3) or zombie (4) mode in the town.
  void Ride(int mode, int level) {
    Prefs::SetInt(Constants::lastLevelUnlock + std::to_string(mode), level + 1);
    ApplyGameStartOptions({mode, level});
    runtime().AddSystem(std::make_unique<Autoplay>(runtime(), Autoplay::Settings{mode, level, std::nullopt}));
    Load("FreeZombieMode");
  }
  /// Steps until a mission outcome is known or `seconds` of real time have passed.
  std::string RunToOutcome(double seconds) {
    for (double t = 0; t < seconds; t += 0.5) {
      Step(0.5);
      const auto& missions = MissionLog::Missions();
      if (!missions.empty() && missions.back().outcome != "none") return missions.back().outcome;
    }
    return "none";
  }
  bool Sent(const std::string& event) {
    const auto events = Events();
    return std::find(events.begin(), events.end(), event) != events.end();
  }
};

TEST_F(AutoplayTest, WinsLevelsOfDifferentRules) {
  struct Case {
    int level;
    const char* rule;
  };
  // Kill all, at least one head shot (the bridge drops on the second kill), shoot the bridge barrel.
  for (const Case& c : {Case{0, "kill all"}, Case{3, "head shot"}, Case{2, "bridge barrel"}}) {
    SCOPED_TRACE(c.rule);
    Relaunch();
    ResetSession();
    Play(c.level);
    ASSERT_EQ(RunToOutcome(240), "completed");
    const MissionRecord won = MissionLog::Missions().back();
    EXPECT_EQ(won.kills, Constants::totalEnemies);
    if (c.level == 3) {
      EXPECT_GE(won.headShots, 1);
    }
    // The completion dialogue follows the countdown.
    const std::string completed = "Chapter_1_Level_" + std::to_string(c.level + 1) + "_Completed";
    for (int i = 0; i < 30 && !Sent(completed); ++i) Step(0.5);
    EXPECT_TRUE(Sent(completed));
  }
}

// The playtester rides the bike and drives the car through the vehicles' own controls: it
// passes every checkpoint of the course, takes down the level's enemies (the bike runs them
// over and, parked in the bay, finishes the last on foot; the car uses its roof rockets), and
// the mission is won with the mode's completion event.
TEST_F(AutoplayTest, RidesTheFirstLevelOfTheBikeAndTheCarModeToAWin) {
  struct Case {
    int mode;
    const char* completed;
  };
  for (const Case& c : {Case{5, "Chapter_Bike_Mode_Level_1_Completed"}, Case{6, "Chapter_5_Level_1_Completed"}}) {
    SCOPED_TRACE(c.mode);
    Relaunch();
    ResetSession();
    Ride(c.mode, 0);
    ASSERT_EQ(RunToOutcome(240), "completed");
    const MissionRecord won = MissionLog::Missions().back();
    EXPECT_EQ(won.kills, Constants::totalEnemies);
    EXPECT_GT(won.checkpointsTotal, 0);
    EXPECT_EQ(won.checkpointsPassed, won.checkpointsTotal) << "the whole course is ridden";
    if (c.mode == 5) {
      // Some were run over, and the last fell to the player on foot after parking.
      EXPECT_GE(won.bikeKills, 1);
      EXPECT_LT(won.bikeKills, won.kills);
      const LevelHandler* handler = LevelHandler::instance.get();
      ASSERT_NE(handler, nullptr);
      EXPECT_FALSE(handler->realBike->activeInHierarchy()) << "the bike was parked";
      EXPECT_TRUE(handler->fpsPlayer->activeInHierarchy());
    } else {
      EXPECT_EQ(won.bikeKills, 0) << "the car's contact kills nobody; its rockets do";
    }
    for (int i = 0; i < 30 && !Sent(c.completed); ++i) Step(0.5);
    EXPECT_TRUE(Sent(c.completed));
  }
}

// A later ride, where a jeep sets two riders down on the road and a gunner waits on a shed roof
// past the bay, all of whom fire on the rider: the playtester still takes every enemy down (the
// bike running the crew over and finishing the gunner on foot, the car with its rockets).
TEST_F(AutoplayTest, WinsALaterRideWithItsJeepCrewAndRoofGunner) {
  for (const int mode : {5, 6}) {
    SCOPED_TRACE(mode);
    Relaunch();
    ResetSession();
    Ride(mode, 13);
    ASSERT_EQ(RunToOutcome(400), "completed");
    const MissionRecord won = MissionLog::Missions().back();
    EXPECT_EQ(won.kills, Constants::totalEnemies);
    EXPECT_EQ(won.checkpointsPassed, won.checkpointsTotal);
  }
}

// Two minutes of the zombie mode: the playtester keeps three zombies coming and falling and is
// still standing at the end, its rounds reaching the living and not the bodies on the ground.
TEST_F(AutoplayTest, HoldsOutInTheZombieModeKillingAsItGoes) {
  Ride(4, 0);
  for (int i = 0; i < 240 && !ModeStats::Current().playerDied; ++i) Step(0.5);
  const ModeStats& stats = ModeStats::Current();
  EXPECT_FALSE(stats.playerDied) << "died at " << stats.diedAt << " s after " << stats.killCount << " kills";
  EXPECT_GE(stats.killCount, 25);
  EXPECT_GT(stats.headShots, 0);
  EXPECT_GT(stats.coinsCollected, 0);
  EXPECT_EQ(stats.maxAlive, 3);
}

TEST_F(AutoplayTest, StandingStillLosesWithTheArmourText) {
  Play(5, Autoplay::Tactic::StandStill);
  ASSERT_EQ(RunToOutcome(400), "failed");
  Step(3);  // the failure dialogue follows the death
  EXPECT_EQ(MissionLog::Missions().back().reason,
            "PURCHASE BODY ARMOR OR SOME GRENADES TO CLEAR THIS MISSION EASILY");
  const Text* reason = SceneUIManager::instance ? SceneUIManager::instance->missionFailDetail.get() : nullptr;
  ASSERT_NE(reason, nullptr);
  EXPECT_EQ(reason->text, "PURCHASE BODY ARMOR OR SOME GRENADES TO CLEAR THIS MISSION EASILY");
  EXPECT_TRUE(Sent("Chapter_1_Level_6_Fail"));
}

TEST_F(AutoplayTest, AfterALostMissionItGoesHomeBuysBodyArmourAndWearsItInTheNextFight) {
  Prefs::SetInt("totalCoins", 800);
  Play(5);
  // Mortally wounded as the fight starts.
  for (int i = 0; i < 40 && Time::TimeScale() <= 0; ++i) Step(0.5);
  FPSPlayer* player = FindObjectOfType<FPSPlayer>();
  ASSERT_NE(player, nullptr);
  player->ApplyDamage({.amount = player->hitPoints - 1});
  ASSERT_EQ(RunToOutcome(120), "failed");
  for (int i = 0; i < 20 && !Sent("Chapter_1_Level_6Home_Called"); ++i) Step(0.5);
  EXPECT_TRUE(Sent("Chapter_1_Level_6Home_Called")) << "home, for the armour shop";
  // The gun panel (opened here as the menus would), where the armour is bought ...
  const int coins = Prefs::GetInt("totalCoins");
  Load("GunSelection");
  for (int i = 0; i < 60 && ActiveScene() == "GunSelection"; ++i) Step(0.5);
  EXPECT_TRUE(Log::Contains("autoplay: bought body armour"));
  EXPECT_EQ(Prefs::GetInt("totalCoins"), coins - 500);
  // ... and into the level again, where it is put on once the enemies are in sight.
  for (int i = 0; i < 240 && !(FindObjectOfType<FPSPlayer>() && FindObjectOfType<FPSPlayer>()->invulnerable); ++i) {
    Step(0.5);
  }
  EXPECT_EQ(Constants::levelSelected, 5);
  ASSERT_NE(FindObjectOfType<FPSPlayer>(), nullptr);
  EXPECT_TRUE(FindObjectOfType<FPSPlayer>()->invulnerable) << "wears the armour";
  EXPECT_EQ(Prefs::GetInt(Constants::jacket), 0) << "the armour bought is in use";
}

// The Desert levels that hold the chapter's pieces: the farmhouse with its gun posts, where the
// bridge goes with the second kill and the mission goes on; the watchtower with a helicopter
// and its pilot; the mined pass a jeep drives into and unloads its riders.
TEST_F(AutoplayTest, WinsTheDesertLevelsOfTheChaptersPieces) {
  struct Case {
    int level;
    const char* place;
  };
  for (const Case c : {Case{3, "farmhouse"}, Case{14, "watchtower"}, Case{18, "mined pass"}}) {
    SCOPED_TRACE(c.place);
    Relaunch();
    ResetSession();
    PlayStory(1, c.level);
    ASSERT_EQ(RunToOutcome(400), "completed");
    EXPECT_EQ(MissionLog::Missions().back().kills, Constants::totalEnemies);
    if (c.level == 3) {
      EXPECT_EQ(Constants::totalEnemies, 4);
      EXPECT_FALSE(LevelHandler::instance->Bridge->activeSelf()) << "the bridge went";
    }
    const std::string completed = "Chapter_2_Level_" + std::to_string(c.level + 1) + "_Completed";
    for (int i = 0; i < 30 && !Sent(completed); ++i) Step(0.5);
    EXPECT_TRUE(Sent(completed));
  }
}

}  // namespace
}  // namespace fs::test
