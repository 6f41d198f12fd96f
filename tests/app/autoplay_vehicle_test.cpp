// The playtester rides the bike and drives the car through the vehicles' own controls: it
// passes every checkpoint of the course, takes down the level's enemies (the bike runs them
// over and, parked in the bay, finishes the last on foot; the car uses its roof rockets), and
// the mission is won with the mode's completion event.
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "core/Constants.h"
#include "core/GameStartup.h"
#include "mission/LevelHandler.h"
#include "mission/MissionLog.h"
#include "platform/prefs/Prefs.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

class AutoplayVehicleTest : public GameTest {
 protected:
  void Play(int mode, int level) {
    Prefs::SetInt(Constants::lastLevelUnlock + std::to_string(mode), level + 1);
    ApplyGameStartOptions({mode, level});
    runtime().AddSystem(std::make_unique<Autoplay>(runtime(), Autoplay::Settings{mode, level, std::nullopt}));
    Load("FreeZombieMode");
  }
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

TEST_F(AutoplayVehicleTest, RidesTheFirstLevelOfTheBikeAndTheCarModeToAWin) {
  struct Case {
    int mode;
    const char* completed;
  };
  for (const Case& c : {Case{5, "Chapter_Bike_Mode_Level_1_Completed"}, Case{6, "Chapter_5_Level_1_Completed"}}) {
    SCOPED_TRACE(c.mode);
    Relaunch();
    ResetSession();
    Play(c.mode, 0);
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

}  // namespace
}  // namespace fs::test
