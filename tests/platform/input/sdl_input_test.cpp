// The device path: SDL events, as the event pump delivers them, reach the input map. No window
// is opened; events are pushed into SDL's own queue.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>

#include "platform/input/Input.h"
#include "platform/input/SdlDeviceFeed.h"
#include "support/RuntimeTest.h"

namespace fs::test {
namespace {

class SdlInputTest : public RuntimeTest {
 protected:
  SdlInputTest() : input(runtime().AddSystem(std::make_unique<InputSystem>(true))) {}

  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static SDL_Event Key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    return e;
  }

  InputSystem& input;
};

TEST_F(SdlInputTest, KeysMouseAndWheelReachTheirNamesAndQuitEndsTheRun) {
  struct Row {
    SDL_Scancode code;
    KeyCode key;
    const char* name;
  };
  const Row rows[] = {
      {SDL_SCANCODE_W, KeyCode::W, "Forward"},       {SDL_SCANCODE_LEFT, KeyCode::LeftArrow, "Left"},
      {SDL_SCANCODE_1, KeyCode::Alpha1, "Select Weapon 1"}, {SDL_SCANCODE_0, KeyCode::Alpha0, "Select Weapon 0"},
      {SDL_SCANCODE_SPACE, KeyCode::Space, "Jump"},  {SDL_SCANCODE_ESCAPE, KeyCode::Escape, "Cancel"},
      {SDL_SCANCODE_AC_BACK, KeyCode::Escape, "Cancel"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Push(Key(r.code, true));
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(r.key));
    EXPECT_TRUE(Input::GetButtonDown(r.name));
    SDL_Event repeat = Key(r.code, true);
    repeat.key.repeat = 1;  // auto-repeat is not a new press
    Push(repeat);
    StepFrames(1);
    EXPECT_FALSE(Input::GetButtonDown(r.name));
    Push(Key(r.code, false));
    StepFrames(1);
    EXPECT_TRUE(Input::GetButtonUp(r.name));
  }

  // Mouse motion looks only while the game holds the pointer.
  input.SetPointerCaptureWanted(true);
  StepFrames(1);
  SDL_Event button{};
  button.type = SDL_MOUSEBUTTONDOWN;
  button.button.button = SDL_BUTTON_RIGHT;
  Push(button);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = -1;
  Push(wheel);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 200;
  motion.motion.y = 100;
  motion.motion.xrel = 10;
  motion.motion.yrel = -20;
  Push(motion);
  StepFrames(1);
  EXPECT_TRUE(Input::GetButton("Zoom"));
  EXPECT_TRUE(Input::GetButtonDown("Select Previous Weapon"));
  EXPECT_EQ(Input::mousePosition(), glm::vec2(200, 100));
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 1);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), 2);  // up is positive

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_FALSE(runtime().quitRequested());
  StepFrames(1);
  EXPECT_TRUE(runtime().quitRequested());
}

// A virtual SDL game controller, as SDL reports a real one: plugged in, read, pulled out.
// The device last used follows the hand: a desktop starts on the keyboard and mouse; a finger
// moves it to touch, a key or the mouse back; a phone's back key is no keyboard.
TEST_F(SdlInputTest, TheDeviceInUseFollowsTheHand) {
  EXPECT_EQ(input.lastDevice(), InputDevice::KeyboardMouse);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 7;
  finger.tfinger.x = finger.tfinger.y = 0.5f;
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.xrel = 3;
  struct Row {
    const char* what;
    SDL_Event event;
    InputDevice after;
  };
  const Row rows[] = {
      {"a finger", finger, InputDevice::Touch},
      {"the back key", Key(SDL_SCANCODE_AC_BACK, true), InputDevice::Touch},
      {"a key", Key(SDL_SCANCODE_W, true), InputDevice::KeyboardMouse},
      {"a finger again", finger, InputDevice::Touch},
      {"the mouse", motion, InputDevice::KeyboardMouse},
  };
  for (const Row& r : rows) {
    Push(r.event);
    StepFrames(1);
    EXPECT_EQ(input.lastDevice(), r.after) << r.what;
  }
}

TEST_F(SdlInputTest, APadHoldingControlsWhenPluggedInCountsThemAtOnceAndLetsGoWhenPulled) {
  std::string error;
  const int index = AttachVirtualGamePad(error);
  ASSERT_GE(index, 0) << error;
  SDL_Joystick* pad = SDL_JoystickOpen(index);
  ASSERT_NE(pad, nullptr) << SDL_GetError();
  // Pushed and pressed before the input system has seen the pad at all.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  StepFrames(1);
  EXPECT_TRUE(Input::GetButton("Jump"));
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1);  // SDL's stick y points down, ours up

  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
  StepFrames(1);
  EXPECT_TRUE(Input::GetButtonUp("Jump"));
  EXPECT_TRUE(Input::GetButtonDown("Grenade"));
  EXPECT_TRUE(Input::GetButton("Fire1"));

  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(index);
  StepFrames(1);
  EXPECT_FALSE(Input::GetButton("Fire1"));
  EXPECT_FALSE(Input::GetButton("Grenade"));
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0);
}

// A pad's gyroscope readings arrive as SDL's controller sensor events: they turn the rate the
// game reads while the pad is in hand, never while the mouse is, and go with the pad.
TEST_F(SdlInputTest, APadsGyroscopeReadsWhileThePadIsInUseAndGoesWithIt) {
  std::string error;
  const int index = AttachVirtualGamePad(error);
  ASSERT_GE(index, 0) << error;
  SDL_Joystick* pad = SDL_JoystickOpen(index);
  ASSERT_NE(pad, nullptr) << SDL_GetError();
  StepFrames(1);  // the input system opens it
  auto gyro = [](SDL_JoystickID which, glm::vec3 rate) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERSENSORUPDATE;
    e.csensor.which = which;
    e.csensor.sensor = SDL_SENSOR_GYRO;
    e.csensor.data[0] = rate.x;
    e.csensor.data[1] = rate.y;
    e.csensor.data[2] = rate.z;
    return e;
  };
  const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
  Push(gyro(id, {0.5f, -1, 0.25f}));
  StepFrames(1);
  EXPECT_EQ(Input::gyroRate(), glm::vec3(0)) << "the hand is still on the keyboard and mouse";

  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
  StepFrames(1);
  ASSERT_EQ(input.lastDevice(), InputDevice::GamePad);
  EXPECT_EQ(Input::gyroRate(), glm::vec3(0.5f, -1, 0.25f)) << "the latest reading holds";
  SDL_Event accelerometer = gyro(id, {9, 9, 9});
  accelerometer.csensor.sensor = SDL_SENSOR_ACCEL;
  Push(accelerometer);
  Push(gyro(id + 100, {7, 7, 7}));  // no pad of ours
  StepFrames(1);
  EXPECT_EQ(Input::gyroRate(), glm::vec3(0.5f, -1, 0.25f));

  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(index);
  StepFrames(1);
  EXPECT_EQ(Input::gyroRate(), glm::vec3(0)) << "a pulled pad turns nothing";
}

// A rumble reaches the motors of the pad a hand was last on, through SDL's controller rumble,
// and none while the keyboard and mouse are in use.
TEST_F(SdlInputTest, ARumbleShakesThePadInUseAndNoneWhileTheMouseIs) {
  std::string error;
  VirtualPadMotors motors[2];
  int index[2];
  SDL_Joystick* pad[2];
  for (int i = 0; i < 2; ++i) {
    index[i] = AttachVirtualGamePad(error, &motors[i]);
    ASSERT_GE(index[i], 0) << error;
    pad[i] = SDL_JoystickOpen(index[i]);
    ASSERT_NE(pad[i], nullptr) << SDL_GetError();
  }
  StepFrames(1);  // the input system opens them
  Input::Rumble(1, 0.2f);
  EXPECT_EQ(motors[0].calls + motors[1].calls, 0) << "the hand is still on the keyboard and mouse";

  struct Row {
    int pressed;  // the pad a button goes down on
    float strength;
  };
  for (const Row r : {Row{1, 1}, Row{0, 0.5f}}) {
    SCOPED_TRACE(r.pressed);
    SDL_JoystickSetVirtualButton(pad[r.pressed], SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    StepFrames(1);
    SDL_JoystickSetVirtualButton(pad[r.pressed], SDL_CONTROLLER_BUTTON_X, SDL_RELEASED);
    StepFrames(1);
    ASSERT_EQ(input.lastDevice(), InputDevice::GamePad);
    const VirtualPadMotors before[2] = {motors[0], motors[1]};
    Input::Rumble(r.strength, 0.2f);
    const VirtualPadMotors& shaken = motors[r.pressed];
    EXPECT_EQ(shaken.calls, before[r.pressed].calls + 1);
    EXPECT_EQ(shaken.low, static_cast<uint16_t>(std::lround(r.strength * 0xFFFF)));
    EXPECT_GT(shaken.high, 0);
    EXPECT_LT(shaken.high, shaken.low) << "the light motor a little less";
    EXPECT_EQ(motors[1 - r.pressed].calls, before[1 - r.pressed].calls) << "the other pad rests";
  }

  for (int i = 0; i < 2; ++i) {
    SDL_JoystickClose(pad[i]);
    SDL_JoystickDetachVirtual(index[i]);
  }
  StepFrames(1);
  Input::Rumble(1, 0.2f);  // no pad left to shake: nothing, and no fault
}

}  // namespace
}  // namespace fs::test
