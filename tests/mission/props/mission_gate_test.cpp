/*
 * Covers the stretch between winning a level and the mission being logged as completed. The tests
 * start with the only enemy already counted as killed, call GameComplete, and then look at the
 * loot dropped or at the objective pickup that holds back the end.
 */
#include "mission/props/PickLoot.h"
#include "mission/props/PropsTest.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "player/AmmoPickup.h"

namespace fs::test {
namespace {

class MissionGateTest : public PropsTest {
 protected:
  // Gives the outcome of the latest logged mission, or an empty string when nothing is logged.
  static std::string Outcome() {
    const auto missions = MissionLog::Missions();
    return missions.empty() ? "" : missions.back().outcome;
  }
};

TEST_F(MissionGateTest, AWonLootLevelDropsItsLootAheadOfTheStart) {
  struct Case {
    int level;
    size_t crates;
  };
  // Level index 6 of chapter 1 is a loot level; 2 is not.
  for (const Case& c : {Case{6, 4}, Case{2, 0}}) {
    SCOPED_TRACE(c.level);
    StartPlaying(0, c.level, 1, 1);
    ASSERT_TRUE(PickLoot::instance);
    // The level may hold ammo pickups of its own, so only the increase is compared.
    const size_t before = FindObjectsOfType<AmmoPickup>().size();
    ui().GameComplete();
    StepFrames(1);
    EXPECT_EQ(FindObjectsOfType<AmmoPickup>().size() - before, c.crates);
  }
}

TEST_F(MissionGateTest, TheObjectivePickupOfTheLevelWaitsAheadAndEndsTheGateWhenTaken) {
  struct Case {
    int level;
    const char* pickup;
  };
  for (const Case& c : {Case{1, "TimeBombPickUp"}, Case{3, "SniperPickUp"}, Case{11, "KeyPickUp"}}) {
    SCOPED_TRACE(c.level);
    StartPlaying(0, c.level, 1, 1);
    SceneObject* pickup = FindObject(c.pickup);
    ASSERT_EQ(pickup, nullptr);  // hidden objects are not found until announced
    ui().GameComplete();
    // Searched again without running a frame, so GameComplete itself must reveal the pickup.
    pickup = FindObject(c.pickup);
    ASSERT_NE(pickup, nullptr);
    Step(1);
    EXPECT_EQ(Outcome(), "none");
    handler().fpsPlayer->transform().SetPosition(pickup->transform().position());
    Step(0.3);
    // The pointer is still usable because a taken pickup is switched off, not destroyed.
    EXPECT_FALSE(pickup->activeSelf());
    EXPECT_TRUE(handler().levelObjectives[c.level].isObjectiveCompleted);
    EXPECT_EQ(Outcome(), "completed");
  }
}

}  // namespace
}  // namespace fs::test
