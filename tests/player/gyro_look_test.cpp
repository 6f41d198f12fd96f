// Gyro aiming on the combat range's real rig: a pad's gyroscope, read through the input
// facility, turns the view by its rate times the time times the gyro sensitivity while gyro
// aiming is on and a pad or a phone is in the player's hands; off, or on the mouse, it turns
// nothing, and the invert setting flips its pitch as it does the mouse's.
#include <cmath>

#include "core/GameSettings.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/runtime/Runtime.h"
#include "player/PlayerTest.h"

namespace fs::test {
namespace {

// "Mouse X" reads 0.1 per mouse count.
constexpr float kAxisPerCount = 0.1f;
constexpr int kFrames = 30;
constexpr float kSeconds = kFrames / 60.0f;

class GyroLookTest : public RangeTest {
 protected:
  void SetUp() override {
    RangeTest::SetUp();
    LoadRange();
    StepFrames(180);  // past the gun's draw
    Input::SetPointerCaptureWanted(true);
    GameSettings::Set(Setting::GyroAiming, 1);
    UseDevice(InputDevice::GamePad);
  }

  InputSystem& system() { return *runtime().GetSystem<InputSystem>(); }
  void UseDevice(InputDevice device) {
    system().NoteDevice(device);
    StepFrames(1);
  }

  /// The view's yaw (to the right) and pitch (up) turn, degrees, while the gyroscope turns at
  /// `degreesPerSecond` for `kFrames` frames; the pad (or the phone) then comes to rest.
  glm::vec2 TurnOf(glm::vec3 degreesPerSecond, bool phone = false) {
    const float yaw = look().rotationX, pitch = look().rotationY;
    const glm::vec3 rate = glm::radians(degreesPerSecond);
    if (phone) system().OnDeviceGyro(rate);
    else Input::Scripted().SetPadGyro(rate);
    // A scripted reading reaches the input system at the next frame's poll, before the look.
    StepFrames(kFrames);
    if (phone) system().OnDeviceGyro(glm::vec3(0));
    else Input::Scripted().SetPadGyro(glm::vec3(0));
    StepFrames(1);
    const float dYaw = std::fmod(look().rotationX - yaw + 540.0f, 360.0f) - 180.0f;
    return {dYaw, look().rotationY - pitch};
  }
};

TEST_F(GyroLookTest, ARateTurnsTheViewByRateTimesTimeTimesSensitivity) {
  struct Row {
    float sensitivity;
    glm::vec3 rate;  // degrees a second: tip up, turn left, tip left
    glm::vec2 turn;  // per second of it at sensitivity 1: yaw right, pitch up
  };
  const Row rows[] = {
      {1, {0, -40, 0}, {40, 0}},    // turned right
      {2, {0, 30, 0}, {-30, 0}},    // turned left, twice as far
      {0.5f, {0, 0, -60}, {60, 0}}, // tipped to the right turns right, as a turn does
      {1, {20, 0, 0}, {0, 20}},     // far edge up looks up
      {3, {-10, 10, 10}, {-20, -10}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.sensitivity);
    GameSettings::Set(Setting::GyroSensitivity, r.sensitivity);
    const glm::vec2 turn = TurnOf(r.rate);
    const glm::vec2 wanted = r.turn * (kSeconds * r.sensitivity);
    EXPECT_NEAR(turn.x, wanted.x, 0.02f);
    EXPECT_NEAR(turn.y, wanted.y, 0.02f);
  }
}

TEST_F(GyroLookTest, OffOrOnTheMouseTheGyroscopeTurnsNothing) {
  GameSettings::Set(Setting::GyroAiming, 0);
  EXPECT_EQ(TurnOf({15, -40, 5}), glm::vec2(0)) << "gyro aiming off";

  GameSettings::Set(Setting::GyroAiming, 1);
  UseDevice(InputDevice::KeyboardMouse);
  EXPECT_EQ(TurnOf({15, -40, 5}), glm::vec2(0)) << "a pad's reading while the hand is on the mouse";
  EXPECT_EQ(TurnOf({15, -40, 5}, true), glm::vec2(0)) << "a phone's reading while the hand is on the mouse";
}

TEST_F(GyroLookTest, APhonesOwnGyroscopeTurnsTheViewWhileTouchIsInUse) {
  UseDevice(InputDevice::Touch);
  const glm::vec2 turn = TurnOf({10, -50, 0}, true);
  EXPECT_NEAR(turn.x, 50 * kSeconds, 0.02f);
  EXPECT_NEAR(turn.y, 10 * kSeconds, 0.02f);
  EXPECT_EQ(TurnOf({10, -50, 0}), glm::vec2(0)) << "a pad's gyroscope is not the phone's";
}

TEST_F(GyroLookTest, InvertFlipsOnlyThePitch) {
  const glm::vec2 plain = TurnOf({20, -20, 0});
  GameSettings::Set(Setting::InvertLook, 1);
  const glm::vec2 inverted = TurnOf({20, -20, 0});
  EXPECT_GT(plain.y, 5);
  EXPECT_NEAR(inverted.y, -plain.y, 0.02f);
  EXPECT_NEAR(inverted.x, plain.x, 0.02f);
}

TEST_F(GyroLookTest, TheMouseTurnsAsBeforeWhateverTheGyroSettings) {
  GameSettings::Set(Setting::GyroSensitivity, 4);
  Input::Scripted().SetPadGyro(glm::radians(glm::vec3(30, 30, 30)));  // held, the pad on the sofa
  UseDevice(InputDevice::KeyboardMouse);
  GameSettings::Set(Setting::LookSensitivity, 2);
  Input::Scripted().MoveMouse({640, 360});
  StepFrames(2);
  const float yaw = look().rotationX, pitch = look().rotationY;
  Input::Scripted().MoveMouseBy({10, -10});
  StepFrames(1);
  EXPECT_NEAR(look().rotationX - yaw, 10 * kAxisPerCount * 2, 1e-3);
  EXPECT_NEAR(look().rotationY - pitch, 10 * kAxisPerCount * 2, 1e-3);
}

TEST_F(GyroLookTest, TheSettingsSurviveARelaunch) {
  GameSettings::Set(Setting::GyroSensitivity, 2.5f);
  Relaunch();
  EXPECT_TRUE(GameSettings::On(Setting::GyroAiming));
  EXPECT_FLOAT_EQ(GameSettings::Get(Setting::GyroSensitivity), 2.5f);
}

}  // namespace
}  // namespace fs::test
