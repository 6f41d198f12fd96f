/*
 * Drives the input system with scripted keys, mouse, touches and pad readings, and checks what the
 * game reads back through the static Input calls. Scripted changes are queued up first and take
 * effect when StepFrames runs a frame, so the usual order is script, step, then read; the pad test
 * feeds the system directly and reads without a step. State carries over from one step to the next
 * within a test, so the order of the blocks matters. Between them the tests cover name bindings,
 * press and release edges, axis easing, input layers, pointer capture and touch phases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "support/RuntimeTest.h"

namespace fs::test {
namespace {

class InputTest : public RuntimeTest {
 protected:
  // The runtime takes ownership of the system and the fixture keeps a reference to it, so input
  // must not be used after the runtime is gone.
  InputTest() : input(runtime().AddSystem(std::make_unique<InputSystem>(false))) {}
  ScriptedInput& script() { return Input::Scripted(); }
  InputSystem& input;
};

TEST_F(InputTest, EveryNamedInputTheGamePollsIsInTheMap) {
  // A name absent from the map reads as not pressed or 0 and leaves just one log line, so a
  // missing binding would otherwise show up as a control that does nothing. Add a name here when
  // the game starts polling it.
  const char* names[] = {
      "Left", "Right", "Forward", "Back", "Mouse X", "Mouse Y", "Xbox Dpad X", "Xbox Dpad Y", "Fire Mode", "Jump",
      "Lean Left", "Lean Right", "Melee Attack", "Toggle Flashlight", "Holster Weapon", "Drop Weapon",
      "Bullet Time", "Toggle Deadzone Aiming", "Help", "Main Menu", "Pause", "Select Next Weapon",
      "Select Previous Weapon", "Select Next Grenade", "Select Weapon 1", "Select Weapon 2", "Select Weapon 3",
      "Select Weapon 4", "Select Weapon 5", "Select Weapon 6", "Select Weapon 7", "Select Weapon 8",
      "Select Weapon 9", "Select Weapon 0",
      // the touch controls' axes
      "Horizontal", "Vertical",
      // the on-screen buttons' inputs
      "Fire1", "Zoom", "Reload", "Grenade", "Crouch", "Use",
  };
  for (const char* name : names) EXPECT_TRUE(input.HasInput(name)) << name;
}

TEST_F(InputTest, DesktopBindingsReachTheirNames) {
  struct Row {
    KeyCode key;
    const char* name;
  };
  const Row rows[] = {
      {KeyCode::W, "Forward"},      {KeyCode::UpArrow, "Forward"}, {KeyCode::A, "Left"},
      {KeyCode::S, "Back"},         {KeyCode::D, "Right"},         {KeyCode::R, "Reload"},
      {KeyCode::G, "Grenade"},      {KeyCode::Space, "Jump"},      {KeyCode::C, "Crouch"},
      {KeyCode::Q, "Lean Left"},    {KeyCode::E, "Lean Right"},    {KeyCode::X, "Drop Weapon"},
      {KeyCode::P, "Pause"},        {KeyCode::Escape, "Cancel"},   {KeyCode::F, "Use"},
      {KeyCode::Alpha1, "Select Weapon 1"}, {KeyCode::Alpha9, "Select Weapon 9"}, {KeyCode::Alpha0, "Select Weapon 0"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    script().TapKey(r.key);
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(r.key));
    EXPECT_TRUE(Input::GetButtonDown(r.name));
    // The second frame also leaves the key up, so the next row starts from a fresh press even when
    // it shares a name, as W and UpArrow do.
    StepFrames(1);
    EXPECT_TRUE(Input::GetButtonUp(r.name));
  }
  script().HoldMouseButton(kMouseLeft);
  script().HoldMouseButton(kMouseRight);
  script().Scroll(1);
  StepFrames(1);
  EXPECT_TRUE(Input::GetButton("Fire1"));
  EXPECT_TRUE(Input::GetButton("Zoom"));
  EXPECT_TRUE(Input::GetButtonDown("Select Next Weapon"));
  EXPECT_FALSE(Input::GetButton("Select Previous Weapon"));
  StepFrames(1);
  EXPECT_FALSE(Input::GetButton("Select Next Weapon"));  // one step, one frame
}

TEST_F(InputTest, AScriptedPressIsDownOnExactlyOneFrame) {
  struct Frame {
    bool held, down, up;
  };
  // Steps before reading, so the first entry describes the first frame after the scripted call.
  // Each list continues from the state the previous one left.
  auto expectFrames = [&](const std::vector<Frame>& frames) {
    for (size_t i = 0; i < frames.size(); ++i) {
      StepFrames(1);
      EXPECT_EQ(Input::GetButton("Jump"), frames[i].held) << "frame " << i;
      EXPECT_EQ(Input::GetButtonDown("Jump"), frames[i].down) << "frame " << i;
      EXPECT_EQ(Input::GetButtonUp("Jump"), frames[i].up) << "frame " << i;
    }
  };
  script().HoldButton("Jump");
  expectFrames({{true, true, false}, {true, false, false}, {true, false, false}});
  script().ReleaseButton("Jump");
  expectFrames({{false, false, true}, {false, false, false}});
  // A tap needs no release call: it is down for one frame and comes up on the next.
  script().TapButton("Jump");
  expectFrames({{true, true, false}, {false, false, true}, {false, false, false}});
  script().HoldKey(KeyCode::Space);  // the key bound to it, through the device path
  expectFrames({{true, true, false}, {true, false, false}});
  script().ReleaseAll();
  expectFrames({{false, false, true}});
}

TEST_F(InputTest, KeyAxesEaseInAndOutWhileRawAxesJump) {
  script().HoldKey(KeyCode::D);
  StepFrames(1);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 3 * kFrame, 1e-4);  // sensitivity 3 per second
  StepFrames(30);
  // 31 frames at 0.05 each would add up to 1.55, so the exact 1 also shows that the axis is
  // clamped.
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
  // Reversing snaps through 0 instead of sliding back across it.
  script().ReleaseKey(KeyCode::D);
  script().HoldKey(KeyCode::A);
  // Both key changes land in the same frame. Sliding back would give 1 - 0.05 = 0.95; the snap
  // restarts from 0 and gives -0.05.
  StepFrames(1);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -3 * kFrame, 1e-4);
  script().ReleaseKey(KeyCode::A);
  StepFrames(1);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0, 1e-4);  // gravity 3 per second from -0.05
  // Unscaled time: a paused game still reads its keys.
  Time::SetTimeScale(0);
  script().HoldKey(KeyCode::W);
  StepFrames(30);
  EXPECT_EQ(Input::GetAxis("Vertical"), 1);
}

TEST_F(InputTest, LayersSeparateTheDevicesFromTheOnScreenControls) {
  input.SetPointerCaptureWanted(true);
  script().SetAxis("Mouse X", 0.5f);
  script().MoveMouse({100, 100});
  // This poll takes the pointer and drops its motion, leaving (100, 100) as the starting point for
  // the move that is measured.
  StepFrames(1);
  script().MoveMouse({130, 80});  // 30 right, 20 up
  StepFrames(1);
  struct Row {
    const char* name;
    InputLayer layer;
    float value;
  };
  // The mouse reads a tenth per pixel: 30 right gives 3, and y falling from 100 to 80 gives 2,
  // since up is positive. With both layers present, All yields the device's 3, not the sum 3.5.
  const Row rows[] = {
      {"Mouse X", InputLayer::Touch, 0.5f},  {"Mouse X", InputLayer::Devices, 3},
      {"Mouse X", InputLayer::All, 3},       {"Mouse Y", InputLayer::Devices, 2},
      {"Mouse Y", InputLayer::Touch, 0},
  };
  for (const Row& r : rows) EXPECT_FLOAT_EQ(Input::GetAxisRaw(r.name, r.layer), r.value) << r.name;
  StepFrames(1);
  EXPECT_EQ(Input::GetAxisRaw("Mouse X", InputLayer::Devices), 0);  // motion lasts one frame
  EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0.5f);                    // a set axis holds
  // A set axis holds until it is cleared, unlike the per-frame value set next, which is gone after
  // one step.
  script().ClearAxis("Mouse X");
  script().SetAxisForFrame("Mouse Y", -0.25f);
  StepFrames(1);
  EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0);
  EXPECT_EQ(Input::GetAxisRaw("Mouse Y"), -0.25f);
  StepFrames(1);
  EXPECT_EQ(Input::GetAxisRaw("Mouse Y"), 0);
}

// A free pointer points at the screen; only a held one turns the view. The poll that takes or
// gives the pointer drops its motion (the way to a button just clicked, or the cursor's jump).
TEST_F(InputTest, OnlyAHeldPointerLooks) {
  script().MoveMouse({100, 100});
  StepFrames(1);
  script().MoveMouseBy({40, 0});
  StepFrames(1);
  EXPECT_EQ(Input::mouseDelta(), glm::vec2(40, 0));
  EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0) << "a free pointer turned the view";

  input.SetPointerCaptureWanted(true);
  // The request is just a wish until the next poll carries it out.
  EXPECT_FALSE(Input::pointerCaptured()) << "held before the next poll";
  // Large on purpose: if the switching poll kept its motion, the axis would read 30.
  script().MoveMouseBy({300, 0});
  StepFrames(1);
  EXPECT_TRUE(Input::pointerCaptured());
  EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0) << "the motion of the switching poll looked";
  script().MoveMouseBy({20, 0});
  StepFrames(1);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 2);

  input.SetPointerCaptureWanted(false);
  // The pointer is let go on this frame, so the motion that follows belongs wholly to a free
  // pointer.
  StepFrames(1);
  script().MoveMouseBy({20, 0});
  StepFrames(1);
  EXPECT_FALSE(Input::pointerCaptured());
  EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0);
}

TEST_F(InputTest, GamePadControlsReadAsNamedInputs) {
  input.OnPadAxis(PadAxis::LeftX, -0.6f);
  input.OnPadAxis(PadAxis::RightTrigger, 0.9f);
  input.OnPadButton(PadButton::DpadLeft, true);
  // Stick values are not eased as key axes are: GetAxis gives the full -0.6 at once, and drops
  // straight to 0 when the stick returns to its dead zone.
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.6f);
  EXPECT_TRUE(Input::GetButton("Fire1"));
  EXPECT_EQ(Input::GetAxisRaw("Xbox Dpad X"), -1);
  input.OnPadAxis(PadAxis::LeftX, 0.1f);  // inside the stick's dead zone
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

// An ended touch is still counted on the frame that reports its end and disappears on the
// following one, so a reader polling once per frame sees both edges. In rows with a count of 0 the
// phase and delta are placeholders and are not compared.
TEST_F(InputTest, EveryTouchIsSeenToBeginAndToEnd) {
  struct Step {
    std::function<void()> act;
    int count;
    TouchPhase phase;
    glm::vec2 delta;
  };
  const Step steps[] = {
      {[&] { script().BeginTouch(7, {10, 10}); }, 1, TouchPhase::Began, {0, 0}},
      {[] {}, 1, TouchPhase::Stationary, {0, 0}},
      {[&] { script().MoveTouch(7, {15, 30}); }, 1, TouchPhase::Moved, {5, 20}},
      {[&] { script().EndTouch(7); }, 1, TouchPhase::Ended, {0, 0}},
      {[] {}, 0, TouchPhase::Began, {0, 0}},
      // A tap within one frame still begins on one frame and ends on the next.
      {[&] { script().Tap(2, {50, 50}); }, 1, TouchPhase::Began, {0, 0}},
      {[] {}, 1, TouchPhase::Ended, {0, 0}},
      {[] {}, 0, TouchPhase::Began, {0, 0}},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    steps[i].act();
    StepFrames(1);
    // Fatal on a mismatch, because GetTouch(0) below relies on a touch being there.
    ASSERT_EQ(Input::touchCount(), steps[i].count);
    if (steps[i].count == 0) continue;
    EXPECT_EQ(Input::GetTouch(0).phase, steps[i].phase);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, steps[i].delta);
  }
}

TEST_F(InputTest, AnUnknownNameReadsNothingAndIsLoggedOnce) {
  Log::ClearRecent();
  EXPECT_FALSE(Input::GetButton("Jupm"));
  EXPECT_EQ(Input::GetAxis("Jupm"), 0);
  // The name was read once as a button and once as an axis, so a single line shows that the two
  // kinds of read share one record of reported names.
  int lines = 0;
  for (const std::string& l : Log::Recent()) lines += l.find("'Jupm'") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace fs::test
