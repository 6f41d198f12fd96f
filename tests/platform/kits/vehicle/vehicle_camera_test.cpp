/*
 * Checks where the vehicle camera stands and looks in its chase and cockpit views. CameraOn makes
 * a camera with default settings and points it at a car that already exists. Each test lets half a
 * second pass so the camera reaches its place, then compares its position with one worked out from
 * the car's transform and the camera's own settings.
 */
#include <gtest/gtest.h>

#include "platform/kits/vehicle/VehicleCamera.h"
#include "VehicleTestSupport.h"

namespace fs::test {
namespace {

class ChaseCamera : public VehicleTest {
 protected:
  VehicleCamera& CameraOn(CarController& car) {
    auto& cam = CreateObject("camera").AddComponent<VehicleCamera>();
    cam.target = Ref<Transform>(car.transform());
    return cam;
  }
};

TEST_F(ChaseCamera, SitsBehindAndAboveTheCarLookingAtIt) {
  Ground();
  // Turned a quarter turn, so a camera that stood behind along the world's Z instead of the car's
  // heading would fail.
  CarController& car = CreateCarRig("car", {0, 0.45f, 0}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  VehicleCamera& cam = CameraOn(car);
  Drive(0.5, nullptr);
  const glm::vec3 offset = cam.transform().position() - car.transform().position();
  // The offset projected on the car's forward direction is negative behind it: a distance of 6
  // should give about -6.
  EXPECT_NEAR(glm::dot(offset, car.transform().forward()), -cam.distance, 0.2f);
  EXPECT_NEAR(offset.y, cam.height, 0.2f);
  EXPECT_FALSE(cam.blocked());
  const glm::vec3 toCar = glm::normalize(car.transform().position() - cam.transform().position());
  // A dot product above 0.95 keeps the view within about 18 degrees of the car.
  EXPECT_GT(glm::dot(cam.transform().forward(), toCar), 0.95f);
}

TEST_F(ChaseCamera, FollowsSmoothlyAndCatchesUp) {
  Ground();
  CarController& car = CreateCarRig("car", {0, 0.45f, 0});
  VehicleCamera& cam = CameraOn(car);
  Drive(0.5, nullptr);
  // A sudden jump of the car: the camera does not jump with it, but is there soon after.
  car.transform().SetPosition({20, 0.45f, 0});
  StepFrames(1);
  // The car is not rotated, so its resting place for the camera is a plain world offset: up by the
  // height, back along Z by the distance. After a 20 m jump, more than 10 m left means one frame
  // covered less than about half the way.
  const float lag = glm::length(cam.transform().position() - (car.transform().position() + glm::vec3(0, cam.height, -cam.distance)));
  EXPECT_GT(lag, 10);
  Drive(1.5, nullptr);
  EXPECT_NEAR(cam.transform().position().x, car.transform().position().x, 0.3f);
}

TEST_F(ChaseCamera, AWallBehindTheCarPullsTheCameraIn) {
  Ground();
  Box("wall", {0, 2, -3.5f}, {20, 4, 0.5f});  // its near face 3.25 m behind the car
  CarController& car = CreateCarRig("car", {0, 0.45f, 0});
  VehicleCamera& cam = CameraOn(car);
  Drive(0.5, nullptr);
  EXPECT_TRUE(cam.blocked());
  // The lower bound is the wall's near face plus the clearance, less 5 cm of tolerance.
  EXPECT_GT(cam.transform().position().z, -3.25f + cam.clearance - 0.05f) << "it stays on the car's side";
}

TEST_F(ChaseCamera, TheCockpitViewRidesWithTheCar) {
  Ground();
  CarController& car = CreateCarRig("car", {0, 0.45f, 0}, glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
  VehicleCamera& cam = CameraOn(car);
  Drive(0.5, nullptr);
  cam.ToggleView();
  EXPECT_EQ(cam.view, VehicleView::Cockpit);
  car.input.throttle = 1;
  Drive(1, nullptr);
  // The car has been accelerating for a second, so a camera that trailed even slightly would miss
  // this millimetre tolerance.
  EXPECT_NEAR(glm::length(cam.transform().position() - car.transform().TransformPoint(cam.cockpitOffset)), 0, 1e-3f);
  EXPECT_GT(glm::dot(cam.transform().forward(), car.transform().forward()), 0.999f);
  cam.ToggleView();
  EXPECT_EQ(cam.view, VehicleView::Chase);
  // No frame runs between the toggle and this check, so the switch back must place the camera
  // behind the car at once instead of gliding there.
  EXPECT_LT(glm::dot(cam.transform().position() - car.transform().position(), car.transform().forward()), -5);
}

}  // namespace
}  // namespace fs::test
