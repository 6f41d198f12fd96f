/*
 * Lets the AI driver steer a car along an open road and a motorbike round a closed loop, and
 * measures how far each strays from the path. Every test builds its own curve from the same
 * waypoints the driver follows. A callback run before each frame samples the vehicle's position
 * against that curve and ends the drive early on arrival or a fall.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/kits/vehicle/AiDriver.h"
#include "VehicleTestSupport.h"

namespace fs::test {
namespace {

class AiDriving : public VehicleTest {
 protected:
  WaypointPath& Path(std::vector<glm::vec3> points, bool closed) {
    auto& p = CreateObject("path").AddComponent<WaypointPath>();
    p.points = std::move(points);
    p.curved = true;
    p.closed = closed;
    return p;
  }
  /// Metres from `at` to the nearest point of the curve, on the ground plane.
  static float OffPath(const PathCurve& curve, glm::vec3 at) {
    float nearest = 1e9f;
    // Samples lie 0.1 m apart, fine enough for the 2 m limits. Height is ignored, since the
    // vehicle rides above the path's points.
    for (float d = 0; d <= curve.length(); d += 0.1f) {
      const glm::vec3 p = curve.PointAt(d);
      nearest = std::min(nearest, glm::length(glm::vec2(p.x - at.x, p.z - at.z)));
    }
    return nearest;
  }
};

// A winding 300 m road: straights, wide and tight bends both ways.
const std::vector<glm::vec3> kRoad{{0, 0, 0},     {0, 0, 50},    {15, 0, 85},   {50, 0, 100}, {85, 0, 90},
                                   {100, 0, 60},  {120, 0, 40},  {150, 0, 45},  {165, 0, 75}, {160, 0, 110}};

TEST_F(AiDriving, KeepsWithin2MetresOfA300MetrePathAndStopsAtItsEnd) {
  Ground();
  WaypointPath& road = Path(kRoad, false);
  const PathCurve curve = road.BuildCurve();
  ASSERT_GT(curve.length(), 300);
  ASSERT_LT(curve.length(), 340);
  CarController& car = CreateCarRig("car", {0, 0.45f, 0});
  auto& driver = car.gameObject().AddComponent<AiDriver>();
  driver.path = Ref<WaypointPath>(road);
  driver.speed = 14;
  int ended = 0;
  driver.pathEnded.AddListener([&] { ++ended; });
  float worst = 0;
  float fastest = 0;
  int frames = 0;
  Drive(60, [&] {
    // OffPath walks the whole curve, over 3000 samples here, so it runs on one frame in five.
    if (++frames % 5 == 0) worst = std::max(worst, OffPath(curve, car.transform().position()));
    fastest = std::max(fastest, car.forwardSpeed());
    return !driver.arrived();
  });
  EXPECT_LT(worst, 2.0f);
  EXPECT_TRUE(driver.arrived());
  EXPECT_EQ(ended, 1);
  EXPECT_LT(glm::length(car.transform().position() - curve.PointAt(curve.length())), 2.5f);
  EXPECT_GT(fastest, 12) << "it drove at about its set speed where the road allowed";
  EXPECT_LT(fastest, 15.5f);
  // Another second at the end of the road, to catch a repeated event or a car that rolls on.
  StepFrames(60);
  EXPECT_EQ(ended, 1) << "said once";
  EXPECT_LT(car.speed(), 0.1f);
}

TEST_F(AiDriving, ABikeFollowsALoopRoundAndRound) {
  Ground();
  WaypointPath& loop = Path({{0, 0, 0}, {0, 0, 60}, {30, 0, 80}, {60, 0, 60}, {60, 0, 0}, {30, 0, -20}}, true);
  const PathCurve curve = loop.BuildCurve();
  MotorbikeController& bike = CreateMotorbikeRig("bike", {0, 0.45f, 0});
  auto& driver = bike.gameObject().AddComponent<AiDriver>();
  driver.path = Ref<WaypointPath>(loop);
  driver.speed = 11;
  float worst = 0;
  float lastProgress = 0;
  int laps = 0;
  int frames = 0;
  Drive(60, [&] {
    if (++frames % 5 == 0) worst = std::max(worst, OffPath(curve, bike.transform().position()));
    // Progress falls back by nearly a full length when a lap closes. Asking for more than half a
    // length keeps a small step backwards from counting as a lap.
    if (driver.progress() < lastProgress - curve.length() / 2) ++laps;
    lastProgress = driver.progress();
    return !bike.fallen();
  });
  EXPECT_FALSE(bike.fallen());
  EXPECT_GE(laps, 2);
  EXPECT_LT(worst, 2.0f);
  EXPECT_FALSE(driver.arrived());
}

}  // namespace
}  // namespace fs::test
