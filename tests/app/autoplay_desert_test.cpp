// The playtester wins Desert levels that hold the chapter's pieces, through the player's
// inputs: the farmhouse with its gun posts and the bridge that drops on the second kill, the
// watchtower with a helicopter and its pilot, and the mined pass a jeep drives into.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "core/Constants.h"
#include "core/GameStartup.h"
#include "mission/LevelHandler.h"
#include "mission/MissionLog.h"
#include "platform/object/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

constexpr int kDesert = 1;

class AutoplayDesert : public GameTest {
 protected:
  void Play(int level) {
    Prefs::SetInt(Constants::lastLevelUnlock + std::to_string(kDesert), level + 1);
    ApplyGameStartOptions({kDesert, level});
    runtime().AddSystem(std::make_unique<Autoplay>(runtime(), Autoplay::Settings{kDesert, level, std::nullopt}));
    Load("Desert");
  }
  /// Steps until the mission's outcome is known; `watch` runs every half second meanwhile.
  std::string RunToOutcome(double seconds, const std::function<void()>& watch = {}) {
    for (double t = 0; t < seconds; t += 0.5) {
      Step(0.5);
      if (watch) watch();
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

TEST_F(AutoplayDesert, WinsTheLevelsOfTheChaptersPieces) {
  struct Case {
    int level;
    const char* place;
  };
  for (const Case c : {Case{3, "farmhouse: gun posts, the bridge beat"}, Case{14, "watchtower: helicopter"},
                       Case{18, "pass: jeep riders, minefield"}}) {
    SCOPED_TRACE(c.place);
    Relaunch();
    ResetSession();
    Play(c.level);
    // Level 4's bridge goes with the second kill, and the mission goes on to the other two.
    bool bridgeWentAtTheSecondKill = c.level != 3;
    ASSERT_EQ(RunToOutcome(400,
                           [&] {
                             const LevelHandler* h = LevelHandler::instance.get();
                             if (c.level == 3 && h && h->Bridge && !h->Bridge->activeSelf() && Constants::killCounter >= 2 &&
                                 Constants::killCounter < Constants::totalEnemies) {
                               bridgeWentAtTheSecondKill = true;
                             }
                           }),
              "completed");
    const MissionRecord won = MissionLog::Missions().back();
    EXPECT_EQ(won.kills, Constants::totalEnemies);
    EXPECT_TRUE(bridgeWentAtTheSecondKill);
    const std::string completed = "Chapter_2_Level_" + std::to_string(c.level + 1) + "_Completed";
    for (int i = 0; i < 30 && !Sent(completed); ++i) Step(0.5);
    EXPECT_TRUE(Sent(completed));
  }
}

}  // namespace
}  // namespace fs::test
