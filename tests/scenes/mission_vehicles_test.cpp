#include <gtest/gtest.h>

#include "mission/MissionTest.h"
#include "platform/input/Input.h"
#include "platform/kits/vehicle/CarController.h"
#include "platform/kits/vehicle/MotorbikeController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/runtime/Runtime.h"
#include "vehicles/SwitchControllerDetection.h"

namespace fs::test {
namespace {

using MissionVehicles = MissionTest;

// The car mode starts in the real car at the level's start point; once the on-foot rig is put
// away the car's camera is the view, and the car stands on its wheels.
TEST_F(MissionVehicles, TheCarModeRidesTheRealCarSeenThroughItsCamera) {
  StartMission(6, 2);
  ASSERT_TRUE(handler().realCar->activeSelf());
  EXPECT_FALSE(handler().realBike->activeSelf());
  Step(2.5);
  EXPECT_FALSE(handler().fpsPlayer->activeSelf());
  ASSERT_TRUE(Camera::main());
  EXPECT_EQ(&Camera::main()->gameObject(), handler().rcc_Camera.get());
  auto* car = handler().realCar->GetComponent<CarController>();
  ASSERT_TRUE(car);
  EXPECT_EQ(car->groundedWheels(), 4);
  const glm::vec3 start = handler().playerPositions[2]->position();
  EXPECT_LT(glm::distance(glm::vec2(car->transform().position().x, car->transform().position().z), glm::vec2(start.x, start.z)),
            0.5f);
}

// The bike mode's parking: the ridden bike held in a bay until the fill completes hands the
// rider back to foot through the level controller, beside the bike.
TEST_F(MissionVehicles, ParkingTheBikeInTheBikeModeHandsBackThroughTheLevelController) {
  StartMission(5, 0);
  Step(2.5);
  SceneObject& bike = *handler().realBike;
  auto* detector = bike.GetComponent<SwitchControllerDetection>();
  ASSERT_TRUE(detector);
  SceneObject& bay = CreateObject("Bay");
  bay.SetTag("RFPSTRIGGER");
  bay.transform().SetPosition(bike.transform().position());
  bay.AddComponent<BoxCollider>(glm::vec3(4, 4, 6)).SetTrigger(true);
  for (int frame = 0; frame < 8 * 60 && !detector->isParked; ++frame) StepFrames(1);
  ASSERT_TRUE(detector->isParked);
  StepFrames(1);
  EXPECT_FALSE(bike.activeSelf());
  EXPECT_TRUE(handler().fpsPlayer->activeSelf());
  EXPECT_FALSE(bay.activeSelf());
  EXPECT_LT(glm::distance(handler().fpsPlayer->transform().position(), bike.transform().position()), 3);
}

// The bike mode's ride ends in the parking bay: the get-off key does not leave the bike.
TEST_F(MissionVehicles, TheGetOffKeyDoesNotEndTheBikeModesRide) {
  StartMission(5, 0);
  Step(2.5);
  Input::Scripted().TapButton("Get Off");
  StepFrames(2);
  EXPECT_TRUE(handler().realBike->activeSelf());
  EXPECT_FALSE(handler().fpsPlayer->activeSelf());
}

}  // namespace
}  // namespace fs::test
