// The free mode's boardable bike in the town: it appears after the switcher's wait, a finger
// boards it, and riding it into a civilian kills him and counts; and the endless modes' own
// mission line.
#include <gtest/gtest.h>

#include "platform/touch/ShownForTouch.h"

#include "mission/MissionTest.h"
#include "modes/FreeModeCivilians.h"
#include "modes/FreeModeHandler.h"
#include "modes/ModeStats.h"
#include "platform/input/Input.h"
#include "platform/pathmove/PathMover.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Text.h"
#include "vehicles/ControllerSwitchingLogic.h"
#include "vehicles/SwitchControllerDetection.h"

namespace fs::test {
namespace {

using FreeModeBike = MissionTest;

SceneObject* ParkedBike(const ControllerSwitchingLogic& switcher) {
  for (Transform* child : switcher.bikeCar_SpawnPoints->transform().children()) {
    const auto* detector = child->gameObject().GetComponent<SwitchControllerDetection>();
    if (detector && detector->controllerType == ControllerType::Bike) return &child->gameObject();
  }
  return nullptr;
}

TEST_F(FreeModeBike, TheBikeBoardedInTheTownRunsACivilianOverAndTheKillCounts) {
  StartMission(3, 0);
  ControllerSwitchingLogic* switcher = ControllerSwitchingLogic::instance.get();
  ASSERT_TRUE(switcher);
  ASSERT_TRUE(switcher->bikeCar_SpawnPoints);
  EXPECT_FALSE(switcher->bikeCar_SpawnPoints->activeSelf()) << "the parked vehicles wait a moment";
  Step(1.6);
  ASSERT_TRUE(switcher->bikeCar_SpawnPoints->activeSelf());
  SceneObject* parked = ParkedBike(*switcher);
  ASSERT_TRUE(parked);

  // The player walks up to it and a finger (the phone's own input: its look pad is shown)
  // taps the boarding button.
  Input::Scripted().Tap(1, {5, 5});
  StepFrames(2);
  handler().fpsPlayer->transform().SetPosition(parked->transform().position() + glm::vec3(0.8f, 0.1f, 0));
  StepFrames(5);
  ASSERT_TRUE(Press("SwitchToBike"));
  StepFrames(1);
  ASSERT_TRUE(switcher->isBike_Controller);
  Transform& bike = *switcher->realBike;
  EXPECT_TRUE(bike.gameObject().activeInHierarchy());
  EXPECT_LT(glm::distance(bike.position(), parked->transform().position()), 0.8f);
  // The on-foot stick and FIRE leave the screen to the bike's pedals while he rides.
  const auto onFootShown = [this] {
    return FindObject("Fire")->GetComponent<ShownForTouch>()->shown() &&
           FindObject("Joystick")->GetComponent<ShownForTouch>()->shown();
  };
  EXPECT_FALSE(onFootShown());
  Step(1);

  // A civilian of the town stands in the street ahead and the bike rides at him.
  FreeModeCivilians* victim = FindObjectOfType<FreeModeCivilians>();
  ASSERT_TRUE(victim);
  victim->GetComponent<PathMover>()->Stop();
  victim->health = 1000;
  glm::vec3 ahead = bike.position() + bike.forward() * 9.0f;
  ahead.y = 0;
  victim->transform().SetPosition(ahead);
  const int killsBefore = FreeModeHandler::instance->killCount;
  Input::Scripted().SetAxis("Throttle", 0.6f);
  for (int frame = 0; frame < 6 * 60 && !victim->once; ++frame) StepFrames(1);
  Input::Scripted().ClearAxis("Throttle");
  ASSERT_TRUE(victim->once) << "the bike ran into him";
  EXPECT_EQ(FreeModeHandler::instance->killCount, killsBefore + 1);
  EXPECT_EQ(ModeStats::Current().killCount, killsBefore + 1);
  EXPECT_EQ(ModeStats::Current().bikeKills, 1);
  // The HUD shows it at the removal.
  Step(victim->destroyTime + 0.2);
  EXPECT_EQ(ui().killCounterText->text, std::to_string(killsBefore + 1));

  // Off again: on foot beside the bike.
  ASSERT_TRUE(Press("SwitchToRFPS"));
  StepFrames(1);
  EXPECT_TRUE(switcher->isRFPS_Controller);
  EXPECT_TRUE(handler().fpsPlayer->activeInHierarchy());
  EXPECT_LT(glm::distance(handler().fpsPlayer->transform().position(), bike.position()), 3);
  EXPECT_TRUE(onFootShown()) << "back on foot, the stick and FIRE return";
}

// The endless modes share the vehicle levels' scene; their mission line is their own, whatever
// the level, and the vehicle modes keep their level's.
TEST_F(FreeModeBike, TheMissionLineIsTheModesOwn) {
  struct Case {
    int mode;
    int level;
    const char* line;
  };
  const Case cases[] = {{3, 0, "Eliminate All Dirty Soldiers"},
                        {3, 7, "Eliminate All Dirty Soldiers"},
                        {4, 0, "Eliminate All Zombies"},
                        {5, 0, "Pass the checkpoints, take down 2 enemies"}};  // its level's own
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    OpenMission(c.mode, c.level);
    ASSERT_TRUE(ui().briefing.inGameMission);
    EXPECT_EQ(ui().briefing.inGameMission->text, c.line);
  }
}

}  // namespace
}  // namespace fs::test
