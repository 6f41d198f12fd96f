// The playtester plays real missions through the player's inputs: kill-all, head-shot and
// prop levels are won, and a playtester told to stand still loses to the enemies.
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "core/Constants.h"
#include "core/GameStartup.h"
#include "mission/MissionLog.h"
#include "mission/SceneUIManager.h"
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

}  // namespace
}  // namespace fs::test
