/*
 * Runs tables of mission states through the three rules that settle a mission: one for the last
 * kill, one for the bridge and one for the vehicles. S packs a state, the rule returns a verdict,
 * and the verdict is compared with the row's. The rules complement each other: on foot, level 2
 * stays open at the last kill while the bridge stands, and BridgeRule completes it once the bridge
 * is down and both enemies are dead. Nothing is shared between rows but constants, so their order
 * does not matter.
 */
#include "mission/LevelRule.h"

#include <gtest/gtest.h>

namespace fs::test {
namespace {

using Kind = RuleVerdict::Kind;

struct Row {
  const char* name;
  RuleState state;
  RuleVerdict expected;
};

// level, mode, kills, total, head shots, bridge, vehicle 1, vehicle 2, civilians
RuleState S(int level, int mode, int kills, int total, int heads, bool bridge = false, bool v1 = false,
            bool v2 = false, bool civilians = false) {
  return {level, mode, kills, total, heads, bridge, v1, v2, civilians};
}

// The default verdict means undecided: the mission goes on.
const RuleVerdict kNone{};
const RuleVerdict kDone{Kind::Complete, ""};
RuleVerdict Fail(const char* text) { return {Kind::Fail, text}; }

TEST(LevelRuleTest, TheLastKillDecidesByLevel) {
  // The head shots needed depend on the level: one is enough on level 3, while level 9 fails with
  // 3 and completes with 4, and its text carries the count achieved. Level 8 completes here with
  // no head shots once both vehicles are down, so this rule does not apply the target that
  // VehicleRule has for that level.
  const Row rows[] = {
      {"not the last kill", S(0, 0, 0, 1, 0), kNone},
      {"level 0", S(0, 0, 1, 1, 0), kDone},
      {"level 1", S(1, 1, 2, 2, 0), kDone},
      {"level 2 on foot waits for the bridge", S(2, 0, 2, 2, 0), kNone},
      {"level 2 with the bridge down", S(2, 0, 2, 2, 0, true), kDone},
      {"level 2 on the bike", S(2, 5, 2, 2, 0), kDone},
      {"level 2 in the car", S(2, 6, 2, 2, 0), kDone},
      {"level 3 with a head shot", S(3, 0, 2, 2, 1), kDone},
      {"level 3 without", S(3, 0, 2, 2, 0), Fail("Headshot target is not met")},
      {"level 4 without", S(4, 2, 3, 3, 0), Fail("Headshot target is not met")},
      {"level 4 with two", S(4, 2, 3, 3, 2), kDone},
      {"level 8 vehicles standing", S(8, 0, 7, 7, 9, false, true, false), kNone},
      {"level 8 vehicles down", S(8, 0, 7, 7, 0, false, true, true), kDone},
      {"level 9 three head shots", S(9, 0, 6, 6, 3), Fail("Headshot target was 4 you achieved only 3")},
      {"level 9 four head shots", S(9, 0, 6, 6, 4), kDone},
      {"level 12 caged", S(12, 0, 6, 6, 0), kNone},
      {"level 12 freed", S(12, 0, 6, 6, 0, false, false, false, true), kDone},
      {"level 13", S(13, 0, 6, 6, 0), kDone},
      {"level 20", S(20, 5, 14, 14, 0), kDone},
  };
  for (const Row& r : rows) EXPECT_EQ(LastKillRule(r.state), r.expected) << r.name;
}

TEST(LevelRuleTest, TheBridgeAndTheVehiclesDecideTheirLevels) {
  const Row bridge[] = {
      {"level 1 all down", S(1, 0, 1, 1, 0, true), kDone},
      {"level 2 all down", S(2, 0, 2, 2, 0, true), kDone},
      {"level 2 enemies left", S(2, 0, 1, 2, 0, true), kNone},
      {"level 3", S(3, 0, 2, 2, 0, true), kNone},
  };
  for (const Row& r : bridge) EXPECT_EQ(BridgeRule(r.state), r.expected) << r.name;

  // Level 4 needs both vehicles and all enemies: 2 kills of 3 leave it open. Level 8 does not wait
  // for the enemies: 1 kill of 7 with 4 head shots completes it, while 7 of 7 with 2 head shots
  // fails.
  const Row vehicles[] = {
      {"level 4 both, all down", S(4, 0, 3, 3, 0, false, true, true), kDone},
      {"level 4 both, enemies left", S(4, 0, 2, 3, 0, false, true, true), kNone},
      {"level 4 one", S(4, 0, 3, 3, 0, false, true, false), kNone},
      {"level 8 both, 4 head shots", S(8, 0, 1, 7, 4, false, true, true), kDone},
      {"level 8 both, 2 head shots", S(8, 0, 7, 7, 2, false, true, true),
       Fail("Headshot target was 4 you achieved only 2")},
      {"level 8 one", S(8, 0, 7, 7, 0, false, false, true), kNone},
      {"level 9", S(9, 0, 6, 6, 0, false, true, true), kNone},
  };
  for (const Row& r : vehicles) EXPECT_EQ(VehicleRule(r.state), r.expected) << r.name;
}

}  // namespace
}  // namespace fs::test
