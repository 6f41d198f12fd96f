/*
 * Puts a simulated motorbike through bumps, a slalom, steady turns, a standstill, falls and a
 * wall, and checks how far it leans, whether it falls and whether it gets back up. The riding
 * tests lay the ground first, create the bike, let it settle and bring it up to speed with Reach.
 * They then feed it new input frame by frame, usually through RideFor, which keeps the extremes
 * seen on the way. Angles are in degrees, with left lean negative and right lean positive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "VehicleTestSupport.h"

namespace fs::test {
namespace {

class Motorbike : public VehicleTest {
 protected:
  // Runs one second without steering or throttle, so a test starts measuring from a bike that has
  // settled after being placed.
  MotorbikeController& Bike(glm::vec3 at = glm::vec3(0, 0.45f, 0)) {
    MotorbikeController& bike = CreateMotorbikeRig("bike", at);
    Drive(1, nullptr);
    return bike;
  }
  /// What a ride did: the widest lean each way and whether the bike ever fell.
  struct Ride {
    float mostLeft = 0;
    float mostRight = 0;
    float worstPitch = 0;
    bool fell = false;
  };
  /// Rides `seconds` at `speed` metres per second, steering as `steer(t)` says.
  Ride RideFor(MotorbikeController& bike, double seconds, float speed, const std::function<float(double)>& steer) {
    Ride r;
    double t = 0;
    Drive(seconds, [&] {
      // The whole input is replaced each frame, so fields not named here go back to their
      // defaults. The throttle is worked out afresh from the bike's present speed, and `steer`
      // sees 0 on the first frame because `t` grows afterwards.
      bike.input = VehicleInput{.throttle = HoldSpeed(bike, speed), .steer = steer(t)};
      t += kFrame;
      r.mostLeft = std::min(r.mostLeft, bike.lean());
      r.mostRight = std::max(r.mostRight, bike.lean());
      const glm::vec3 f = bike.transform().forward();
      // The height of the unit forward vector is the sine of the pitch: 0.5 means 30 degrees, nose
      // up or down alike. Without the clamp, rounding just past 1 would make asin return NaN.
      r.worstPitch = std::max(r.worstPitch, std::abs(glm::degrees(std::asin(std::clamp(f.y, -1.0f, 1.0f)))));
      // Latched, so a bike that fell and was set upright again during the ride still counts as
      // fallen.
      r.fell = r.fell || bike.fallen();
      return true;
    });
    return r;
  }
};

TEST_F(Motorbike, StaysUprightOverTwentyBumpsAt40Kmh) {
  Ground();
  // Speed bumps 7 cm high (boxes turned 45 degrees, half sunk), 3 m apart, from z = 40 m on.
  for (int i = 0; i < 20; ++i) {
    Box("bump" + std::to_string(i), {0, 0, 40 + 3.0f * i}, {6, 0.1f, 0.1f}, {45, 0, 0});
  }
  MotorbikeController& bike = Bike();
  double seconds = 0;
  ASSERT_TRUE(Reach(bike, 40 * kKmh, seconds));
  // The recording has to begin before the first bump at z = 40, or part of the strip would go
  // unmeasured.
  ASSERT_LT(bike.transform().position().z, 35);
  const Ride r = RideFor(bike, 10, 40 * kKmh, [](double) { return 0.0f; });
  EXPECT_FALSE(r.fell);
  EXPECT_GT(r.mostLeft, -10);
  EXPECT_LT(r.mostRight, 10);
  EXPECT_LT(r.worstPitch, 15);
  // The last bump is at z = 97, and ten seconds at 40 km/h cover about 111 m, so the ride has room
  // to clear it.
  EXPECT_GT(bike.transform().position().z, 40 + 3.0f * 20) << "it rode over the whole strip";
  EXPECT_NEAR(bike.transform().position().x, 0, 1.5f);
}

TEST_F(Motorbike, LeansIntoTheTurnsOfASlalomAndStaysUp) {
  Ground();
  MotorbikeController& bike = Bike();
  double seconds = 0;
  ASSERT_TRUE(Reach(bike, 40 * kKmh, seconds));
  // Right and left every 1.5 s: a slalom through cones some 8 m apart.
  const Ride r = RideFor(bike, 12, 40 * kKmh, [](double t) { return std::sin(static_cast<float>(t) * 2.1f) * 0.7f; });
  EXPECT_FALSE(r.fell);
  EXPECT_LT(r.mostLeft, -10);
  EXPECT_GT(r.mostRight, 10);
  // Compares the larger lean of the two sides, with 3 degrees of overshoot allowed beyond the
  // limit.
  EXPECT_LE(std::max(-r.mostLeft, r.mostRight), bike.maxLean + 3);
  EXPECT_GT(bike.forwardSpeed(), 30 * kKmh);
}

TEST_F(Motorbike, ASteadyTurnLeansToItsSide) {
  Ground();
  for (const float steer : {-0.5f, 0.5f}) {
    SCOPED_TRACE(steer);
    MotorbikeController& bike = Bike();
    double seconds = 0;
    ASSERT_TRUE(Reach(bike, 30 * kKmh, seconds));
    RideFor(bike, 2, 30 * kKmh, [&](double) { return steer; });
    // The product is positive when lean and steering share a side, so one check serves both
    // directions; with steer at 0.5 it asks for more than 10 degrees.
    EXPECT_GT(steer * bike.lean(), 5) << "lean " << bike.lean();
    EXPECT_NEAR(bike.lean(), bike.targetLean(), 4);
    // The old bike must be gone before the next pass creates another at the same spot.
    Destroy(bike.gameObject());
    StepFrames(1);
  }
}

TEST_F(Motorbike, AtAStandItIsHeldUpright) {
  Ground();
  MotorbikeController& bike = Bike();
  Drive(5, nullptr);
  EXPECT_LT(bike.tilt(), 3);
  EXPECT_EQ(bike.groundedWheels(), 2);
  EXPECT_LT(bike.speed(), 0.05f);
}

TEST_F(Motorbike, AFallenBikeIsSetUpright) {
  Ground();
  struct Case {
    const char* name;
    float roll;  // degrees it is tipped over at the start
  };
  for (const Case c : {Case{"thrown over", 0}, Case{"lying left", 85}, Case{"lying right", -85}}) {
    SCOPED_TRACE(c.name);
    MotorbikeController& bike = CreateMotorbikeRig("bike", {0, 0.6f, 0}, glm::angleAxis(glm::radians(c.roll), glm::vec3(0, 0, 1)));
    int resets = 0;
    bike.onReset.AddListener([&] { ++resets; });
    StepFrames(2);
    // The unrolled bike stands upright, so it has to be made to fall; the other two start on their
    // side.
    if (c.roll == 0) bike.Fall();
    Drive(1, nullptr);
    EXPECT_TRUE(bike.fallen());
    EXPECT_GT(bike.tilt(), bike.fallTilt) << "a fallen bike is left to fall over";
    // Waits out the reset delay, then leaves time to settle before the tilt and the wheels are
    // checked.
    Drive(bike.autoResetDelay + 2, nullptr);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(bike.fallen());
    EXPECT_LT(bike.tilt(), 3);
    EXPECT_EQ(bike.groundedWheels(), 2);
    Destroy(bike.gameObject());
    StepFrames(1);
  }
}

TEST_F(Motorbike, RidingIntoAWallThrowsItOverAndItIsSetUpAgain) {
  Ground();
  Box("wall", {0, 1.5f, 30}, {10, 3, 1});
  MotorbikeController& bike = Bike();
  double seconds = 0;
  ASSERT_TRUE(Reach(bike, 40 * kKmh, seconds));
  bool fell = false;
  Drive(4, [&] {
    bike.input = VehicleInput{.throttle = HoldSpeed(bike, 40 * kKmh)};
    fell = fell || bike.fallen();
    // Stops the drive at the first fall, before the automatic reset can hide it.
    return !fell;
  });
  EXPECT_TRUE(fell);
  EXPECT_LT(bike.transform().position().z, 30);
  // Otherwise the last throttle would stay set and push the bike at the wall again once it is
  // upright.
  bike.input = VehicleInput{};
  Drive(bike.autoResetDelay + 3, nullptr);
  EXPECT_FALSE(bike.fallen());
  EXPECT_LT(bike.tilt(), 3);
}

}  // namespace
}  // namespace fs::test
