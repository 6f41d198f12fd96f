#include "mission/props/BarrelDestroy.h"
#include "mission/props/GameOverTrigger.h"
#include "mission/props/PropsTest.h"
#include "mission/props/VehicleDestroySecond.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "player/kit/ExplosiveObject.h"
#include "scenes/prefabs/MissionProps.h"

namespace fs::test {
namespace {

class HazardsTest : public PropsTest {
 protected:
  static void Blow(SceneObject& object) { object.GetComponent<ExplosiveObject>()->ApplyDamage({.amount = 1000}); }
};

TEST_F(HazardsTest, TheBarrelBlowsTheBridgeAndOnLevelFourShowsTheBrokenRoad) {
  struct Case {
    int level;
    int enemies, kills;
    bool roadShown;
    int killsAfter;
    bool completes;
  };
  const Case cases[] = {
      {3, 3, 2, true, 3, true},    // level index 3: the barrel is the last enemy
      {1, 2, 2, false, 2, true},   // level index 1: every enemy down, the bridge rule completes
      {1, 2, 1, false, 1, false},  // ... but not while one is still up
      {9, 2, 2, false, 2, false},  // other levels have no bridge rule
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    SceneUIManager::isMainBridgeDestroyed = false;
    StartPlaying(0, c.level, c.enemies, c.kills);
    // Far from the level's own content, so the blast reaches none of its soldiers.
    SceneObject& road = MakeBrokenRoad({400, 0, 430}, 0);
    BarrelDestroy& barrel = MakeBridgeBarrel({400, 0, 425}, &road, true);
    StepFrames(1);
    Blow(barrel.gameObject());
    StepFrames(1);
    EXPECT_EQ(road.activeSelf(), c.roadShown);
    EXPECT_EQ(Constants::killCounter, c.killsAfter);
    EXPECT_EQ(CompletionStarted(), c.completes);
    // A completing bridge rule clears the flag; otherwise it stays set for later.
    EXPECT_EQ(SceneUIManager::isMainBridgeDestroyed, !c.completes || c.level == 3);
  }
}

TEST_F(HazardsTest, LeavingTheSceneBlowsNoBridge) {
  // One enemy still up: nothing would clear a flag set by mistake.
  StartPlaying(0, 1, 2, 1);
  MakeBridgeBarrel({0, 0, 25}, nullptr, false);
  StepFrames(1);
  Load("MainMenu");
  StepFrames(1);
  EXPECT_FALSE(SceneUIManager::isMainBridgeDestroyed);
}

TEST_F(HazardsTest, BothTargetVehiclesDownCompleteLevelFiveAndTakeTheArrowsAway) {
  StartPlaying(0, 4, 3, 3);
  SceneObject& first = MakeTargetVehicle({-5, 0, 30}, 0, false);
  SceneObject& second = MakeTargetVehicle({5, 0, 30}, 0, true);
  auto& target = *second.GetComponent<VehicleDestroySecond>();
  Ref<SceneObject> arrows[] = {target.arrow1, target.arrow2, target.arrow3};
  StepFrames(1);
  Blow(first);
  StepFrames(1);
  EXPECT_TRUE(ui().isVehicle1Destroyed);
  EXPECT_FALSE(CompletionStarted());
  Blow(second);
  StepFrames(1);
  EXPECT_TRUE(ui().isVehicle2Destroyed);
  EXPECT_TRUE(CompletionStarted());
  for (const Ref<SceneObject>& arrow : arrows) {
    ASSERT_TRUE(arrow);
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_EQ(arrow->transform().localScale(), glm::vec3(0));
  }
}

TEST_F(HazardsTest, ThePlayerEnteringADeadlyVolumeFailsTheMission) {
  StartPlaying(0, 2, 2, 0);
  const glm::vec3 start = handler().fpsPlayer->transform().position();
  MakeDeadlyVolume(start + glm::vec3(0, 0, 8), {4, 4, 4});
  // Something else falling in is harmless.
  SceneObject& crate = MakeLootCrate();
  crate.transform().SetPosition(start + glm::vec3(0, 1, 8));
  Step(2.5);
  EXPECT_FALSE(ui().gameOverDialogue->activeSelf());
  handler().fpsPlayer->transform().SetPosition(start + glm::vec3(0, 0, 8));
  Step(2.5);
  EXPECT_TRUE(ui().gameOverDialogue->activeSelf());
}

}  // namespace
}  // namespace fs::test
