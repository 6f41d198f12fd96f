// The bike and car modes' moving start and the arrow of a ride, in the real vehicle scene.
#include <gtest/gtest.h>

#include <cmath>

#include "mission/MissionTest.h"
#include "mission/props/MovingPlatform.h"
#include "platform/input/Input.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "vehicles/CheckpointArrow.h"
#include "vehicles/CheckpointCourse.h"

namespace fs::test {
namespace {

using RideStart = MissionTest;

float Yaw(glm::vec3 v) { return glm::degrees(std::atan2(v.x, v.z)); }

float DegreesApart(float a, float b) {
  float d = std::fmod(a - b + 540.0f, 360.0f) - 180.0f;
  return std::abs(d);
}

// Loaded on the wagon, the bike or car rides it strapped down (it cannot drive off under way)
// and is let go to roll off once the wagon has stopped.
TEST_F(RideStart, TheVehicleRidesTheWagonHeldDownAndIsLetGoWhereItStops) {
  for (const int mode : {5, 6}) {
    SCOPED_TRACE(mode);
    StartMission(mode, 15);
    Time::SetTimeScale(1);
    handler().levels[15]->SetActive(false);
    MovingPlatform* wagon = FindObjectOfType<MovingPlatform>();
    ASSERT_NE(wagon, nullptr);
    SceneObject& vehicle = *(mode == 5 ? handler().realBike : handler().realCar);
    auto* body = vehicle.GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(wagon->Carries(vehicle));
    EXPECT_TRUE(body->isKinematic());
    // Full throttle under way changes nothing: it stays where it was loaded.
    const glm::vec3 loaded = vehicle.transform().localPosition();
    EXPECT_LT(glm::length(loaded), 0.2f);
    Input::Scripted().SetAxis("Throttle", 1);
    Step(wagon->length() / wagon->speed * 0.5f);
    EXPECT_TRUE(wagon->Carries(vehicle));
    EXPECT_LT(glm::length(vehicle.transform().localPosition() - loaded), 1e-3f);
    Input::Scripted().SetAxis("Throttle", 0);
    Step(wagon->length() / wagon->speed * 0.5f + 0.5f);
    EXPECT_TRUE(wagon->arrived());
    EXPECT_FALSE(body->isKinematic());
  }
}

// While riding, the arrow in the vehicle's view points along the ground at the next gate, and
// once every gate is behind, at the bay.
TEST_F(RideStart, TheRidersArrowPointsAtTheNextGateThenAtTheBay) {
  StartMission(5, 0);
  Time::SetTimeScale(1);
  Step(2.5);
  CheckpointArrow* arrow = FindObjectOfType<CheckpointArrow>();
  ASSERT_NE(arrow, nullptr);
  CheckpointCourse& course = *CheckpointCourse::instance;
  ASSERT_GT(course.Total(), 1);
  SceneObject& bike = *handler().realBike;
  auto pointsAt = [&](const SceneObject& target) {
    const glm::vec3 from = arrow->transform().position();
    return DegreesApart(Yaw(arrow->transform().forward()), Yaw(target.transform().position() - from)) < 1.0f &&
           std::abs(arrow->transform().forward().y) < 1e-3f;
  };
  for (int gate = 0; gate < course.Total(); ++gate) {
    SCOPED_TRACE(gate);
    StepFrames(1);
    ASSERT_EQ(course.Passed(), gate);
    EXPECT_TRUE(arrow->transform().GetChild(0).gameObject().activeSelf());
    EXPECT_TRUE(pointsAt(*course.NextGate()));
    // Through the gate.
    bike.transform().SetPosition(course.NextGate()->transform().position() + glm::vec3(0, 0.5f, 0));
    StepFrames(2);
  }
  ASSERT_EQ(course.NextGate(), nullptr);
  ASSERT_TRUE(course.parkingBay);
  StepFrames(1);
  EXPECT_TRUE(pointsAt(*course.parkingBay));
}

}  // namespace
}  // namespace fs::test
