/*
 * Feeds scripted keys, pad input and touches to the car on the vehicle range and checks the state
 * each should change. Every test boards the car first, then works in steps of an input followed by
 * a frame or two, since input takes effect only as frames run. One test walks a table of driving
 * controls, the other follows the camera view and the active controller through a sequence where
 * each step builds on the one before.
 */
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"

#include <functional>

#include "platform/kits/vehicle/VehicleCamera.h"
#include "platform/ui/RectTransform.h"
#include "vehicles/RCC_CustomeBrakeLights.h"
#include "VehicleRangeTest.h"

namespace fs::test {
namespace {

class Controls : public VehicleRangeTest {
 protected:
  // Boards the car and settles for just two frames, as the controls are read without waiting for
  // the car to come to rest. The assertion ends only this helper, so a test goes on after a failed
  // boarding. It hides the base class's Drive, which takes a time and a condition.
  void Drive() {
    OpenAndBoard(false, 2 * kFrame);
    ASSERT_TRUE(switcher().isCar_Controller);
  }
  /// The centre of a touch control in window pixels.
  glm::vec2 Where(const char* name) {
    // Looks among the shared driving controls first, then under the car's own UI, where
    // "SteerLeft" is sought as "CarControlsUi/SteerLeft". A name found in neither fails the test
    // and yields the window's origin.
    Transform* t = drivingControls().transform().Find(name);
    if (!t) t = car().transform().Find(std::string("CarControlsUi/") + name);
    EXPECT_TRUE(t) << name;
    return t ? RectTransform::Of(t->gameObject()).screenRect().center() : glm::vec2(0);
  }
};

// Every control of the car from the keys, the pad and the fingers, each read where the car
// takes it.
TEST_F(Controls, EveryDrivingControlWorksFromTheKeysThePadAndTheTouchButtons) {
  Drive();
  // Driving is play: the pointer is held, so the menus' keys and pad buttons stay the car's.
  StepFrames(1);
  ASSERT_TRUE(runtime().GetSystem<InputSystem>()->pointerCaptureWanted());
  ScriptedInput& in = Input::Scripted();
  CarController& c = car();
  // Held by reference, so each check reads the values of the latest frame rather than those at
  // boarding.
  const VehicleInput& v = c.input;
  RCC_CustomeBrakeLights& guns = *c.GetComponent<RCC_CustomeBrakeLights>();
  // Each of these helpers returns a pair of actions, the first to press and the second to let go,
  // so that the table can treat all kinds of input alike.
  auto key = [&](KeyCode k) { return std::pair{std::function<void()>([&in, k] { in.HoldKey(k); }),
                                               std::function<void()>([&in, k] { in.ReleaseKey(k); })}; };
  auto pad = [&](PadAxis a, float value) { return std::pair{std::function<void()>([&in, a, value] { in.SetPadAxis(a, value); }),
                                                            std::function<void()>([&in, a] { in.SetPadAxis(a, 0); })}; };
  auto button = [&](PadButton b) { return std::pair{std::function<void()>([&in, b] { in.SetPadButton(b, true); }),
                                                    std::function<void()>([&in, b] { in.SetPadButton(b, false); })}; };
  // The position is looked up when the finger goes down, not when the table is built, so it
  // matches the layout of that moment.
  auto finger = [&](const char* control) {
    return std::pair{std::function<void()>([this, &in, control] { in.BeginTouch(0, Where(control)); }),
                     std::function<void()>([&in] { in.EndTouch(0); })};
  };
  // Compared exactly: each input is pushed to its full value, and the car must receive precisely
  // 1, or -1 for left.
  const auto throttle = [&] { return v.throttle == 1; };
  const auto brake = [&] { return v.brake == 1; };
  const auto left = [&] { return v.steer == -1; };
  const auto right = [&] { return v.steer == 1; };
  const auto handbrake = [&] { return v.handbrake == 1; };
  const auto firing = [&] { return guns.isShooting; };
  std::vector<std::tuple<const char*, std::pair<std::function<void()>, std::function<void()>>, std::function<bool()>>> rows = {
      {"W", key(KeyCode::W), throttle},
      {"up arrow", key(KeyCode::UpArrow), throttle},
      {"S", key(KeyCode::S), brake},
      {"down arrow", key(KeyCode::DownArrow), brake},
      {"A", key(KeyCode::A), left},
      {"right arrow", key(KeyCode::RightArrow), right},
      {"Space", key(KeyCode::Space), handbrake},
      {"left Ctrl", key(KeyCode::LeftControl), firing},
      {"right trigger", pad(PadAxis::RightTrigger, 1), throttle},
      {"left trigger", pad(PadAxis::LeftTrigger, 1), brake},
      {"left stick left", pad(PadAxis::LeftX, -1), left},
      {"left stick right", pad(PadAxis::LeftX, 1), right},
      {"pad A", button(PadButton::A), handbrake},
      {"pad X", button(PadButton::X), firing},
      {"touch GO", finger("Throttle"), throttle},
      {"touch BRAKE", finger("Brake"), brake},
      {"touch <", finger("SteerLeft"), left},
      {"touch >", finger("SteerRight"), right},
      {"touch HAND", finger("Handbrake"), handbrake},
      {"touch FIRE", finger("VehicleFire"), firing},
  };
  // Checking the release matters as much as the press: it shows the control has returned before
  // the next row, which may test the same one by another input.
  for (auto& [what, hold, applied] : rows) {
    SCOPED_TRACE(what);
    hold.first();
    StepFrames(2);
    EXPECT_TRUE(applied());
    hold.second();
    StepFrames(2);
    EXPECT_FALSE(applied());
  }
}

// The view switch and the get-off from the keys, the pad and the screen.
TEST_F(Controls, TheViewSwitchAndTheGetOffFromEveryInputKind) {
  Drive();
  ScriptedInput& in = Input::Scripted();
  VehicleCamera& camera = *switcher().car_GameObjects[1]->GetComponent<VehicleCamera>();
  in.TapKey(KeyCode::C);
  StepFrames(2);
  EXPECT_EQ(camera.view, VehicleView::Cockpit);
  // A pad button stays down until set back, so a press is written as down, frame, up, frame.
  in.SetPadButton(PadButton::B, true);
  StepFrames(1);
  in.SetPadButton(PadButton::B, false);
  StepFrames(1);
  // This check and the next each expect a different view from the one before, so an input that did
  // nothing would fail.
  EXPECT_EQ(camera.view, VehicleView::Chase);
  in.BeginTouch(0, Where("VehicleCamera"));
  StepFrames(1);
  in.EndTouch(0);
  StepFrames(1);
  EXPECT_EQ(camera.view, VehicleView::Cockpit);

  in.SetPadButton(PadButton::Y, true);
  StepFrames(1);
  in.SetPadButton(PadButton::Y, false);
  StepFrames(1);
  EXPECT_TRUE(switcher().isRFPS_Controller);
  // Back in, and off again by the GET OFF button under a finger.
  WalkTo(kRangeParkedCar + glm::vec3(1.5f, 0, 0));
  // Boards from foot by hand, because Drive would load the scene afresh.
  Tap("Board");
  // Needed so the last check cannot pass merely because the player never got back in.
  ASSERT_TRUE(switcher().isCar_Controller);
  StepFrames(1);
  in.Tap(0, RectTransform::Of(*switcher().switchToRFPS_Button).screenRect().center());
  StepFrames(2);
  EXPECT_TRUE(switcher().isRFPS_Controller);
}

}  // namespace
}  // namespace fs::test
