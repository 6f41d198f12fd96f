// The playtester wins night levels of every staged fight through the player's inputs: the
// machine-gun nest crew after crew, a route of path enemies with its spawner (the alarm shot,
// then each at its stop; the last to the slow bullet), a runner, and a forest level fought in
// the special glasses. The whole chapter is left to the headless run from the command line.
#include <string>

#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "core/Constants.h"
#include "core/GameStartup.h"
#include "mission/MissionLog.h"
#include "platform/prefs/Prefs.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

constexpr int kNight = 2;

class AutoplayNightTest : public GameTest {
 protected:
  void Play(int level) {
    Prefs::SetInt(Constants::lastLevelUnlock + std::to_string(kNight), level + 1);
    ApplyGameStartOptions({kNight, level});
    runtime().AddSystem(std::make_unique<Autoplay>(runtime(), Autoplay::Settings{kNight, level, std::nullopt}));
    Load("NightMode");
  }
  /// Steps until the outcome is known; notes whether the glasses were ever on.
  std::string RunToOutcome(double seconds, bool& woreGlasses) {
    for (double t = 0; t < seconds; t += 0.5) {
      Step(0.5);
      woreGlasses = woreGlasses || Constants::transparent;
      const auto& missions = MissionLog::Missions();
      if (!missions.empty() && missions.back().outcome != "none") return missions.back().outcome;
    }
    return "none";
  }
};

TEST_F(AutoplayNightTest, WinsTheNightLevelsOfEachStagedFight) {
  struct Case {
    int level;
    const char* fight;
    bool glasses;
  };
  for (const Case& c : {Case{5, "route in the glasses", true}, Case{6, "runner", false}, Case{7, "nest of two crews", false},
                        Case{13, "route with a spawner", false},
                        Case{20, "train start, nest of three crews, route with a spawner", false}}) {
    SCOPED_TRACE(c.fight);
    Relaunch();
    ResetSession();
    Play(c.level);
    bool woreGlasses = false;
    ASSERT_EQ(RunToOutcome(300, woreGlasses), "completed");
    EXPECT_EQ(MissionLog::Missions().back().kills, Constants::totalEnemies);
    EXPECT_EQ(woreGlasses, c.glasses);
  }
}

}  // namespace
}  // namespace fs::test
