#include <gtest/gtest.h>

#include <numbers>

#include "platform/kits/vehicle/Drivetrain.h"

namespace fs {
namespace {

TEST(Drivetrain, TorqueFollowsTheCurveAndStopsAtTheRedline) {
  Drivetrain d;
  d.setup.redlineRpm = 6000;
  d.setup.torqueCurve = {{0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.6f}};
  struct Case {
    float rpm;
    float share;
  };
  for (const Case c : {Case{0, 0.5f}, Case{1500, 0.75f}, Case{3000, 1}, Case{4500, 0.8f}, Case{5999, 0.6f},
                       Case{6000, 0}, Case{9000, 0}}) {
    EXPECT_NEAR(d.TorqueShare(c.rpm), c.share, 1e-3f) << c.rpm << " rpm";
  }
}

TEST(Drivetrain, DrivesThroughTheGearAndPausesWhileShifting) {
  Drivetrain d;
  const EngineSetup& s = d.setup;
  const float dt = 0.02f;
  // Slow wheels in first: the engine slips up to its launch speed and drives.
  const float launch = d.Step(1, 1, false, dt);
  EXPECT_EQ(d.gear(), 1);
  EXPECT_NEAR(d.rpm(), s.launchRpm, 1);
  EXPECT_NEAR(launch, s.peakTorque * d.TorqueShare(s.launchRpm) * s.gearRatios[0] * s.finalDrive * s.efficiency, 1e-2f);
  EXPECT_EQ(d.Step(1, 0, false, dt), 0) << "no throttle, no drive";
  // Wheels fast enough to pass the upshift speed: second gear, no drive for the shift.
  const float fast = (s.upshiftRpm + 100) / (s.gearRatios[0] * s.finalDrive) * 2 * std::numbers::pi_v<float> / 60;
  EXPECT_EQ(d.Step(fast, 1, false, dt), 0);
  EXPECT_EQ(d.gear(), 2);
  EXPECT_TRUE(d.shifting());
  for (int i = 0; i < 20; ++i) d.Step(fast, 1, false, dt);
  EXPECT_FALSE(d.shifting());
  EXPECT_GT(d.Step(fast, 1, false, dt), 0);
  // Slowing right down shifts back to first; reverse drives backwards.
  for (int i = 0; i < 40; ++i) d.Step(1, 0, false, dt);
  EXPECT_EQ(d.gear(), 1);
  EXPECT_LT(d.Step(1, 1, true, dt), 0);
  EXPECT_EQ(d.gear(), -1);
}

}  // namespace
}  // namespace fs
