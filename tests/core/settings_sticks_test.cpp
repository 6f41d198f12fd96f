// The sticks' feel on the game's own input: the dead zone setting decides where a stick starts to
// count, the curve raises what is past it, the triggers keep their own threshold, an untouched
// setting reads as the map always did, and both are kept across a relaunch.
#include <cmath>

#include "core/GameSettings.h"
#include "platform/input/Input.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

class SettingsSticksTest : public GameTest {
 protected:
  /// "Mouse X" from the pad's right stick pushed to `value`.
  float LookFromStick(float value) {
    Input::Scripted().SetPadAxis(PadAxis::RightX, value);
    StepFrames(1);
    const float read = Input::GetAxisRaw("Mouse X", InputLayer::Devices);
    Input::Scripted().SetPadAxis(PadAxis::RightX, 0);
    StepFrames(1);
    return read;
  }
};

TEST_F(SettingsSticksTest, TheDeadZoneAndTheCurveShapeWhatAStickReads) {
  struct Row {
    float deadZone, curve, pushed, read;
  };
  const Row rows[] = {
      {0.19f, 1, 0.15f, 0},      {0.19f, 1, 0.25f, 0.25f},  // the defaults: the map's own
      {0.3f, 1, 0.25f, 0},       {0.3f, 1, -0.35f, -0.35f},
      {0.05f, 1, 0.1f, 0.1f},    {0.19f, 2, 0.5f, 0.25f},
      {0.19f, 2, -0.5f, -0.25f}, {0.19f, 3, 1, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.deadZone << " " << r.curve << " " << r.pushed);
    GameSettings::Set(Setting::StickDeadZone, r.deadZone);
    GameSettings::Set(Setting::StickCurve, r.curve);
    EXPECT_NEAR(LookFromStick(r.pushed), r.read, 1e-4f);
  }
  // A trigger keeps its own threshold and its value: it fires, it does not aim.
  GameSettings::Set(Setting::StickDeadZone, 0.5f);
  GameSettings::Set(Setting::StickCurve, 3);
  Input::Scripted().SetPadAxis(PadAxis::RightTrigger, 0.3f);
  StepFrames(1);
  EXPECT_NEAR(Input::GetAxisRaw("Fire1", InputLayer::Devices), 0.3f, 1e-4f);
}

TEST_F(SettingsSticksTest, TheSticksFeelSurvivesARelaunch) {
  GameSettings::Set(Setting::StickDeadZone, 0.4f);
  GameSettings::Set(Setting::StickCurve, 2);
  Relaunch();
  EXPECT_FLOAT_EQ(LookFromStick(0.35f), 0);
  EXPECT_NEAR(LookFromStick(0.6f), 0.36f, 1e-4f);
}

}  // namespace
}  // namespace fs::test
