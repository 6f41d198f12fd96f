#include <gtest/gtest.h>

#include <algorithm>

#include "VehicleTestSupport.h"

namespace fs::test {
namespace {

class Car : public VehicleTest {
 protected:
  /// A car on the flat ground, settled on its wheels.
  CarController& ParkedCar(glm::vec3 at = glm::vec3(0, 0.45f, 0)) {
    CarController& car = CreateCarRig("car", at);
    Drive(1, nullptr);
    return car;
  }
};

TEST_F(Car, FullThrottleFromRestReaches60KmhWithin6Seconds) {
  Ground();
  CarController& car = ParkedCar();
  double seconds = 0;
  ASSERT_TRUE(Reach(car, 60 * kKmh, seconds));
  EXPECT_LE(seconds, 6.0);
  EXPECT_GT(seconds, 1.5) << "quicker than any road car: the engine pushes far too hard";
  // It went straight ahead on its own.
  EXPECT_NEAR(car.transform().position().x, 0, 0.3f);
  EXPECT_LT(car.tilt(), 5);
}

TEST_F(Car, TheGearboxShiftsUpInOrderAsTheCarGathersSpeed) {
  Ground();
  CarController& car = ParkedCar();
  std::vector<int> gears{car.gear()};
  car.input.throttle = 1;
  Drive(14, [&] {
    if (car.gear() != gears.back()) gears.push_back(car.gear());
    return true;
  });
  ASSERT_GE(gears.size(), 3u);
  for (size_t i = 0; i < gears.size(); ++i) EXPECT_EQ(gears[i], static_cast<int>(i) + 1);
  EXPECT_GT(car.engineRpm(), car.drivetrain.setup.idleRpm);
  EXPECT_LT(car.engineRpm(), car.drivetrain.setup.redlineRpm);
}

// The raycast vehicle ignores a wheel's brake while it has drive; braking with the throttle
// still held must stop the car as well.
TEST_F(Car, BrakingFrom60KmhStopsWithin40MetresEvenWithTheThrottleHeld) {
  Ground();
  for (const float throttle : {0.0f, 1.0f}) {
    SCOPED_TRACE(throttle);
    CarController& car = ParkedCar();
    double seconds = 0;
    ASSERT_TRUE(Reach(car, 60 * kKmh, seconds));
    const glm::vec3 start = car.transform().position();
    car.input = VehicleInput{.throttle = throttle, .brake = 1};
    float lit = 1;
    int frames = 0;
    Drive(8, [&] {
      // The pedals are read in the next fixed step, which may come a frame later.
      if (frames++ > 1 && car.forwardSpeed() > 1) lit = std::min(lit, car.brakeInput());
      return car.forwardSpeed() > 0.05f;
    });
    EXPECT_LT(car.forwardSpeed(), 0.1f);
    EXPECT_LT(glm::length(car.transform().position() - start), 40);
    EXPECT_EQ(lit, 1) << "the brake lights read the brake while it slows the car";
    Destroy(car.gameObject());
    StepFrames(1);
  }
}

TEST_F(Car, AFullLockTurnAt40KmhDoesNotRollTheCar) {
  Ground();
  for (const float steer : {-1.0f, 1.0f}) {
    SCOPED_TRACE(steer);
    CarController& car = ParkedCar();
    double seconds = 0;
    ASSERT_TRUE(Reach(car, 40 * kKmh, seconds));
    const glm::vec3 heading = car.transform().forward();
    float worstTilt = 0;
    float turned = 0;  // toward the right, after half a second
    int frames = 0;
    Drive(4, [&] {
      car.input = VehicleInput{.throttle = HoldSpeed(car, 40 * kKmh), .steer = steer};
      worstTilt = std::max(worstTilt, car.tilt());
      if (++frames == 30) turned = glm::cross(heading, car.transform().forward()).y;
      return true;
    });
    EXPECT_LT(worstTilt, 12);
    EXPECT_EQ(car.groundedWheels(), 4);
    EXPECT_GT(steer * turned, 0.2f) << "it turns to the side it is steered";
    Destroy(car.gameObject());
    StepFrames(1);
  }
}

TEST_F(Car, SteeringAtSpeedDoesNotBleedSpeed) {
  // From 60 km/h on a light throttle, a steady turn within the tyres' grip (about 0.8 g)
  // loses little more speed than going straight does.
  Ground();
  float kept[2] = {0, 0};
  for (const int turning : {0, 1}) {
    CarController& car = ParkedCar();
    double seconds = 0;
    ASSERT_TRUE(Reach(car, 60 * kKmh, seconds));
    car.input = VehicleInput{.throttle = 0.3f, .steer = 0.25f * turning};
    Drive(3, nullptr);
    kept[turning] = car.speed() / (60 * kKmh);
    Destroy(car.gameObject());
    StepFrames(1);
  }
  EXPECT_GT(kept[1], kept[0] - 0.08f) << "straight " << kept[0] << ", turning " << kept[1];
}

TEST_F(Car, TheHandbrakeSwingsTheTailOutInATurn) {
  // The same turn at 50 km/h with and without the handbrake: with it the rear lets go, so the
  // car turns further while it slows down more.
  Ground();
  float turned[2] = {0, 0};
  float speed[2] = {0, 0};
  for (const int pulled : {0, 1}) {
    CarController& car = ParkedCar();
    double seconds = 0;
    ASSERT_TRUE(Reach(car, 50 * kKmh, seconds));
    const glm::vec3 heading = car.transform().forward();
    car.input = VehicleInput{.steer = 0.6f, .handbrake = static_cast<float>(pulled)};
    Drive(1, nullptr);
    turned[pulled] = glm::degrees(std::acos(std::clamp(glm::dot(heading, car.transform().forward()), -1.0f, 1.0f)));
    speed[pulled] = car.speed();
    EXPECT_LT(car.tilt(), 12);
    Destroy(car.gameObject());
    StepFrames(1);
  }
  EXPECT_GT(turned[1], turned[0] + 5) << "without " << turned[0] << " degrees, with " << turned[1];
  EXPECT_LT(speed[1], speed[0]);
}

TEST_F(Car, SteeringLockNarrowsWithSpeed) {
  CarController car;
  EXPECT_FLOAT_EQ(car.SteerLockAt(0), car.maxSteerAngle);
  EXPECT_LT(car.SteerLockAt(15), car.maxSteerAngle);
  EXPECT_GT(car.SteerLockAt(15), car.highSpeedSteerAngle);
  EXPECT_FLOAT_EQ(car.SteerLockAt(60), car.highSpeedSteerAngle);
  EXPECT_FLOAT_EQ(car.SteerLockAt(-15), car.SteerLockAt(15));
}

TEST_F(Car, HandbrakeHoldsItOnA10DegreeSlopeWithoutCreeping) {
  // The slope rises toward +z; the car is parked facing up, down and across it, and kept
  // awake, as falling asleep would hide a creep.
  Box("slope", {0, -0.5f, 0}, {200, 1, 200}, {-10, 0, 0});
  struct Case {
    const char* name;
    float yaw;  // degrees
  };
  for (const Case c : {Case{"uphill", 0}, Case{"downhill", 180}, Case{"across", 90}}) {
    SCOPED_TRACE(c.name);
    const glm::quat facing = glm::angleAxis(glm::radians(c.yaw), glm::vec3(0, 1, 0));
    const glm::quat onSlope = glm::angleAxis(glm::radians(-10.0f), glm::vec3(1, 0, 0)) * facing;
    CarController& car = CreateCarRig("car", {0, 0.5f, 0}, onSlope);
    car.input.handbrake = 1;
    Drive(1.5, nullptr);
    const glm::vec3 parked = car.transform().position();
    const glm::vec3 side = car.transform().right();
    float farthest = 0;
    Drive(10, [&] {
      car.body()->WakeUp();
      farthest = std::max(farthest, glm::length(car.transform().position() - parked));
      return true;
    });
    EXPECT_LT(farthest, 0.05f);
    EXPECT_LT(std::abs(glm::dot(car.transform().position() - parked, side)), 0.02f) << "crept sideways";
    Destroy(car.gameObject());
    StepFrames(1);
  }
}

TEST_F(Car, AtRestOnTheFlatItDoesNotShake) {
  // Also while something keeps it awake (a scene poking it each frame), not only once the
  // physics has put it to sleep.
  Ground();
  for (const bool keptAwake : {false, true}) {
    SCOPED_TRACE(keptAwake);
    CarController& car = ParkedCar();
    float fastest = 0;
    float highest = -1e9f;
    float lowest = 1e9f;
    Drive(6, [&] {
      if (keptAwake) car.body()->WakeUp();
      fastest = std::max(fastest, car.speed());
      highest = std::max(highest, car.transform().position().y);
      lowest = std::min(lowest, car.transform().position().y);
      return true;
    });
    EXPECT_LT(fastest, 0.05f);
    EXPECT_LT(highest - lowest, 0.01f);
    Destroy(car.gameObject());
    StepFrames(1);
  }
}

TEST_F(Car, TheBrakeAtAStandReversesAndTheThrottleThenBrakes) {
  Ground();
  CarController& car = ParkedCar();
  car.input = VehicleInput{.brake = 1};
  Drive(2, nullptr);
  EXPECT_TRUE(car.reversing());
  EXPECT_EQ(car.gear(), -1);
  EXPECT_LT(car.forwardSpeed(), -1.5f);
  EXPECT_EQ(car.brakeInput(), 0) << "reversing is not braking: the brake lights stay off";
  car.input = VehicleInput{.throttle = 1};
  StepFrames(2);
  EXPECT_TRUE(car.reversing()) << "still rolling back: the throttle brakes first";
  EXPECT_EQ(car.brakeInput(), 1);
  Drive(3, nullptr);
  EXPECT_FALSE(car.reversing());
  EXPECT_GT(car.forwardSpeed(), 1);
}

TEST_F(Car, AFlippedCarIsSetUpright) {
  Ground();
  struct Case {
    const char* name;
    glm::vec3 euler;  // degrees
  };
  for (const Case c : {Case{"on its roof", {0, 30, 180}}, Case{"on its side", {0, 0, 90}},
                       Case{"on its other side", {0, 0, -90}}}) {
    SCOPED_TRACE(c.name);
    CarController& car = CreateCarRig("car", {5, 1.2f, 5}, glm::quat(glm::radians(c.euler)));
    int resets = 0;
    car.onReset.AddListener([&] { ++resets; });
    Drive(1.5, nullptr);
    EXPECT_TRUE(car.IsFlippedOrStuck());
    EXPECT_EQ(resets, 0) << "it waits before it resets";
    Drive(car.autoResetDelay + 2, nullptr);
    EXPECT_EQ(resets, 1);
    EXPECT_LT(car.tilt(), 3);
    EXPECT_EQ(car.groundedWheels(), 4);
    EXPECT_LT(car.speed(), 0.1f);
    EXPECT_NEAR(car.transform().position().x, 5, 1);
    Destroy(car.gameObject());
    StepFrames(1);
  }
}

TEST_F(Car, ReleasedItCoastsToAStop) {
  Ground();
  CarController& car = ParkedCar();
  double seconds = 0;
  ASSERT_TRUE(Reach(car, 30 * kKmh, seconds));
  car.input = VehicleInput{};
  Drive(30, nullptr);
  EXPECT_LT(car.speed(), 0.05f);
}

TEST_F(Car, ResetKeepsTheHeadingAndStandsOnWhatIsBelow) {
  Ground();
  Box("deck", {0, 2.5f, 0}, {10, 1, 10});  // a deck 3 m up
  CarController& car = CreateCarRig("car", {0, 3.6f, 0}, glm::quat(glm::radians(glm::vec3(0, 90, 170))));
  Drive(1, nullptr);
  car.ResetUpright();
  Drive(1, nullptr);
  EXPECT_LT(car.tilt(), 3);
  EXPECT_GT(car.transform().position().y, 3);  // on the deck, not dropped through it
  EXPECT_EQ(car.groundedWheels(), 4);
  const glm::vec3 f = car.transform().forward();
  EXPECT_GT(std::abs(f.x), 0.95f) << "the heading across the deck is kept";
}

}  // namespace
}  // namespace fs::test
