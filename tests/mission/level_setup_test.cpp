/*
 * Starts missions in their scenes and checks the state they leave: frame rate, enemy total,
 * armour, active level object, the player's place and the timed story events. Each test opens a
 * mission through the fixture, then reads the handler and the static Constants. Those values
 * outlive a single mission, so a test can plant its own beforehand and see whether the start
 * overwrites them. StepFrames advances by frames and Step by seconds, and the delays are checked
 * just before and just after they run out.
 */
#include "mission/LevelTable.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"
#include "player/kit/FPSPlayer.h"
#include "MissionTest.h"

namespace fs::test {
namespace {

class LevelSetupTest : public MissionTest {
 protected:
  // This and rigidbody() look the component up on each call and dereference it unchecked, so a
  // mission must have been started first. Looking it up anew avoids keeping a reference across a
  // later start.
  FPSPlayer& body() { return *handler().fpsPlayer->GetComponent<FPSPlayer>(); }
  Rigidbody& rigidbody() { return *handler().fpsPlayer->GetComponent<Rigidbody>(); }
  // Counting all active level objects also catches one left on beside the right one, which a check
  // of the selected level alone would miss.
  int ActiveLevelObjects() {
    int n = 0;
    for (const auto& level : handler().levels) n += level->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(LevelSetupTest, EveryMissionSceneRunsAtThePlayFrameRateNotTheMenus) {
  for (const int mode : {0, 1, 2, 4}) {
    // Going back to the menu on each pass restores 35. Otherwise the 300 set by the previous
    // mission could satisfy the check without this scene having set anything.
    Load("MainMenu");
    StepFrames(2);
    ASSERT_EQ(Time::TargetFrameRate(), 35);
    OpenMission(mode, 1);
    EXPECT_EQ(Time::TargetFrameRate(), 300) << ActiveScene();
    EXPECT_EQ(Time::VSyncCount(), 0) << ActiveScene();
  }
}

TEST_F(LevelSetupTest, EachLevelSetsItsEnemyTotalAndArmourStrength) {
  struct Row {
    int enemiesChapterOne;
    int enemiesChapterThree;
    float hitPointsAdded;
  };
  // One row per level index. The two totals differ only at indexes 0, 1 and 3.
  const Row rows[kLevelsPerMode] = {
      {1, 2, 80},  {1, 2, 180}, {2, 2, 200},  {2, 4, 200}, {3, 3, 250}, {6, 6, 150}, {4, 4, 200},
      {7, 7, 200}, {7, 7, 250}, {6, 6, 250},  {6, 6, 250}, {11, 11, 250}, {6, 6, 250}, {6, 6, 250},
      {8, 8, 250}, {9, 9, 250}, {9, 9, 250},  {9, 9, 250}, {9, 9, 250}, {7, 7, 250}, {14, 14, 250},
  };
  for (int mode : {0, 2}) {
    for (int level = 0; level < kLevelsPerMode; ++level) {
      const Row& r = rows[level];
      StartMission(mode, level);
      EXPECT_EQ(Constants::totalEnemies, mode == 0 ? r.enemiesChapterOne : r.enemiesChapterThree)
          << "mode " << mode << " level " << level;
      // The row's value is added to a base of 100, not to what the previous level left: level 0
      // gives 180, and level 1 then gives 280, not 360.
      EXPECT_FLOAT_EQ(Constants::jacketPower, 100 + r.hitPointsAdded) << "mode " << mode << " level " << level;
      EXPECT_FLOAT_EQ(body().hitPoints, 100 + r.hitPointsAdded);
      EXPECT_EQ(rigidbody().isKinematic(), level == 15 || level == 20) << "mode " << mode << " level " << level;
      EXPECT_EQ(ActiveLevelObjects(), 1);
      EXPECT_TRUE(handler().levels[level]->activeSelf());
    }
  }
}

TEST_F(LevelSetupTest, ALevelIndexBeyondTheModeWrapsAround) {
  // There are 21 levels in a mode, so 23 wraps to 23 - 21 = 2. The expected values are those of
  // row 2 in the table above: 2 enemies and 100 + 200 = 300 armour.
  StartMission(0, 23);
  EXPECT_EQ(Constants::levelSelected, 2);
  EXPECT_EQ(Constants::totalEnemies, 2);
  EXPECT_FLOAT_EQ(Constants::jacketPower, 300);
}

TEST_F(LevelSetupTest, FreeModesChangeNeitherTotalNorArmourAndActivateNoLevel) {
  for (int mode : {3, 4}) {
    // Marker values that the start must leave alone, planted again for each mode.
    Constants::totalEnemies = 7;
    Constants::jacketPower = 55;
    StartMission(mode, 5);
    EXPECT_EQ(Constants::totalEnemies, 7) << mode;
    EXPECT_FLOAT_EQ(Constants::jacketPower, 55) << mode;
    EXPECT_EQ(ActiveLevelObjects(), 0) << mode;
    EXPECT_FALSE(rigidbody().isKinematic());
  }
}

TEST_F(LevelSetupTest, ThePlayerStandsOnTheLevelsStartPoint) {
  StartMission(1, 6);
  const Transform& start = *handler().playerPositions[6];
  handler().ResetPlayer();  // the look component's start does this
  EXPECT_EQ(handler().fpsPlayer->transform().position(), start.position());
  EXPECT_EQ(handler().mainFpsPlayer->transform().position(), start.position());
  const glm::quat view = handler().playerCamera->rotation();
  // The dot product of two unit quaternions is near 1 when they hold the same rotation. The
  // tolerance absorbs rounding that an exact comparison would not.
  EXPECT_NEAR(glm::dot(view, start.rotation()), 1.0f, 1e-5f);
}

TEST_F(LevelSetupTest, OnAMovingStartTheBodyRidesTheStartPointExceptOnTheBike) {
  StartMission(0, 15);
  Transform& start = *handler().playerPositions[15];
  EXPECT_TRUE(rigidbody().isKinematic());
  EXPECT_EQ(handler().fpsPlayer->transform().parent(), &start);
  // Detaching the body by hand and finding it attached again one frame later shows that the link
  // is kept up during play, not just made at the start.
  handler().fpsPlayer->transform().SetParent(nullptr);
  StepFrames(1);
  EXPECT_EQ(handler().fpsPlayer->transform().parent(), &start);
  // No frame is stepped before the check: the body must follow at once, through the parent link
  // alone.
  start.Translate({5, 0, 0});
  EXPECT_EQ(handler().fpsPlayer->transform().position(), start.position());

  // In mode 5 the body still hangs on the start point but stays non-kinematic.
  StartMission(5, 15);
  EXPECT_FALSE(rigidbody().isKinematic());
  EXPECT_EQ(handler().fpsPlayer->transform().parent(), handler().playerPositions[15].get());
}

TEST_F(LevelSetupTest, VehicleModesStartOnTheVehicleAndHandOverToOnFoot) {
  OpenMission(5, 3);
  EXPECT_TRUE(handler().realBike->activeSelf());
  EXPECT_FALSE(handler().realCar->activeSelf());
  EXPECT_TRUE(handler().chapter5_VehicleCheckPoints[3]->activeSelf());
  EXPECT_EQ(handler().realBike->transform().position(), handler().playerPositions[3]->position());
  EXPECT_TRUE(handler().fpsPlayer->activeSelf());
  Step(2.1);  // real time: on-foot control goes away while riding
  EXPECT_FALSE(handler().fpsPlayer->activeSelf());

  // Moves the bike to a chosen spot, so the check below can tell the bike's place from the start
  // point. The player is put 2 units above it: (10, 0, 4) becomes (10, 2, 4).
  handler().realBike->transform().SetPosition({10, 0, 4});
  handler().SwitchToRFPS();
  EXPECT_TRUE(handler().fader->activeSelf());
  EXPECT_FALSE(handler().realBike->activeSelf());
  EXPECT_TRUE(handler().fpsPlayer->activeSelf());
  EXPECT_EQ(handler().fpsPlayer->transform().position(), glm::vec3(10, 2, 4));
}

TEST_F(LevelSetupTest, StoryBeats) {
  // Level 4: the second kill drops the bridge; it completes only where two enemies suffice.
  for (int mode : {0, 1}) {
    StartMission(mode, 3);
    handler().levelObjectives[3].haveObjective = false;  // straight to the countdown
    Kill(2, 1);
    StepFrames(1);
    EXPECT_FALSE(handler().Bridge->activeSelf()) << mode;
    EXPECT_TRUE(handler().isBlast);
    Step(0.1);
    // The last log entry belongs to the mission this pass started. In mode 0 the level's total is
    // 2, so the two kills are enough; in mode 1 the outcome must still be open.
    EXPECT_EQ(MissionLog::Missions().back().outcome, mode == 0 ? "completed" : "none") << mode;
  }
  // Level 2: the first kill plays the cut-scene that meets the objective 17 s later.
  StartMission(0, 1);
  Kill(1);
  StepFrames(1);
  EXPECT_TRUE(handler().IsPickup);
  // 16.9 s and then 0.2 s more put the two checks on either side of the 17 s mark.
  Step(16.9);
  EXPECT_FALSE(handler().levelObjectives[1].isObjectiveCompleted);
  Step(0.2);
  EXPECT_TRUE(handler().levelObjectives[1].isObjectiveCompleted);
  // Level 3: the second kill plays the cut-scene; the level completes 46 s later.
  StartMission(2, 2);
  Kill(2);
  StepFrames(1);
  EXPECT_TRUE(handler().isBombplaced);
  Step(45.9);
  // Both of the level's 2 enemies are already dead here, so an open outcome shows that the kills
  // alone do not complete it.
  EXPECT_EQ(MissionLog::Missions().back().outcome, "none");
  Step(0.2);
  EXPECT_EQ(MissionLog::Missions().back().outcome, "completed");
}

}  // namespace
}  // namespace fs::test
