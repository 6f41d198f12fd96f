// A mission played in a real window through each kind of device. Keys, mouse buttons, wheel
// and finger events are pushed into SDL's own queue and the game pad is a virtual SDL game
// controller, so every action travels the device path a player's hand does: SDL's pump, the
// input system and its map, the on-screen controls, then the player's rig. Needs a display
// (Xvfb will do); without one the cases are skipped.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/Constants.h"
#include "core/GameSettings.h"
#include "mission/MissionTest.h"
#include "platform/input/Input.h"
#include "platform/input/SdlDeviceFeed.h"
#include "platform/render/Renderer.h"
#include "platform/touch/TouchJoystick.h"
#include "player/InputControl.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponPickup.h"
#include "player/devices/WindowedRun.h"
#include "player/kit/CameraControl.h"
#include "player/kit/FPSPlayer.h"
#include "player/kit/FPSRigidBodyWalker.h"
#include "player/kit/WeaponBehavior.h"
#include "scenes/prefabs/PlayerPrefab.h"

// The session-bus connection SDL's video opens is never closed by SDL 2.26; it is not ours to
// free, so the leak checker leaves it out.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace fs::test {
namespace {

enum class Device { KeyboardMouse, GamePad, Touch };

std::string DeviceName(const ::testing::TestParamInfo<Device>& info) {
  switch (info.param) {
    case Device::KeyboardMouse: return "KeyboardAndMouse";
    case Device::GamePad: return "GamePad";
    case Device::Touch: return "TouchControls";
  }
  return "";
}

// The actions a button (or key, or screen control) stands for, and which it is on each device.
enum class Action { Fire, Zoom, Reload, Crouch, Jump, Switch, Drop, Grenade };
struct Binding {
  Action action;
  KeyCode key;            // KeyCode::None: the mouse button or wheel below
  int mouseButton;        // -1: none
  PadButton padButton;    // used unless the pad uses a trigger
  int padTrigger;         // -1: a button; else PadAxis of the trigger
  const char* screenControl;
};
constexpr int kNoMouse = -1;
constexpr int kWheel = -2;
const Binding kBindings[] = {
    {Action::Fire, KeyCode::None, kMouseLeft, PadButton::A, static_cast<int>(PadAxis::RightTrigger), "Fire"},
    {Action::Zoom, KeyCode::None, kMouseRight, PadButton::A, static_cast<int>(PadAxis::LeftTrigger), "Zoom"},
    {Action::Reload, KeyCode::R, kNoMouse, PadButton::X, -1, "Reload"},
    {Action::Crouch, KeyCode::C, kNoMouse, PadButton::B, -1, "Crouch"},
    {Action::Jump, KeyCode::Space, kNoMouse, PadButton::A, -1, "Jump"},
    {Action::Switch, KeyCode::None, kWheel, PadButton::RightShoulder, -1, "GunChange"},
    {Action::Drop, KeyCode::X, kNoMouse, PadButton::DpadDown, -1, "Drop"},
    {Action::Grenade, KeyCode::G, kNoMouse, PadButton::DpadUp, -1, "Grenade"},
};

constexpr int kMoveFinger = 0, kLookFinger = 1, kButtonFinger = 2;

class DevicePlayTest : public WindowedMissionTest, public ::testing::WithParamInterface<Device> {
 protected:
  void SetUp() override {
    WindowedMissionTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (GetParam() == Device::GamePad) {
      std::string error;
      ASSERT_TRUE(feed_->AttachPad(error)) << error;
    }
    if (GetParam() == Device::Touch) {
      // A desktop window starts on the mouse with the screen controls put away; a first touch
      // (on the look pad, which a tap leaves alone) brings them, as it does for a player.
      feed_->Touch(kLookFinger, glm::vec2(0.6f, 0.5f), InputSystem::TouchEvent::Down);
      StepFrames(2);
      feed_->Touch(kLookFinger, glm::vec2(0.6f, 0.5f), InputSystem::TouchEvent::Up);
      StepFrames(2);
      ASSERT_EQ(Input::lastDevice(), InputDevice::Touch);
    }
    // The menu's scoped rifle on a level that forces no gun; grenades in the bag.
    Prefs::SetInt("Grenade", 3);
    Constants::gunSelected = 5;
    StartMission(0, 2);
    player().invulnerable = true;  // the level's soldiers shoot back
    Step(3);                       // the menu gun scrolls into hand
    ASSERT_EQ(weapons().currentWeapon, 5);
  }

  FPSPlayer& player() { return *FindObjectOfType<FPSPlayer>(); }
  FPSRigidBodyWalker& walker() { return *FindObjectOfType<FPSRigidBodyWalker>(); }
  PlayerWeapons& weapons() { return *FindObjectOfType<PlayerWeapons>(); }
  WeaponBehavior& inHand() { return *weapons().CurrentWeaponBehaviorComponent; }
  float fieldOfView() { return FindObjectOfType<CameraControl>()->fieldOfView; }
  Transform& camera() { return FindWithTag("MainCamera")->transform(); }
  glm::vec3 feet() { return walker().transform().position(); }
  float yaw() {
    const glm::vec3 f = camera().forward();
    return glm::degrees(std::atan2(f.x, f.z));
  }

  glm::vec2 Normalised(glm::vec2 pixels) { return pixels / glm::vec2(1280, 720); }
  glm::vec2 ControlCentre(const char* name) {
    const auto at = runtime().GetSystem<UiSystem>()->Locate(name);
    EXPECT_TRUE(at.has_value()) << "no control " << name << " on the screen";
    return at ? Normalised(*at) : glm::vec2(0.5f);
  }

  /// Moves with -1..1 sideways and forward, as far as the device allows; 0 lets go.
  void Move(glm::vec2 v) {
    switch (GetParam()) {
      case Device::KeyboardMouse:
        // Keys are all or nothing.
        feed_->Key(KeyCode::D, v.x > 0);
        feed_->Key(KeyCode::A, v.x < 0);
        feed_->Key(KeyCode::W, v.y > 0);
        feed_->Key(KeyCode::S, v.y < 0);
        break;
      case Device::GamePad:
        feed_->PadAxis(PadAxis::LeftX, v.x);
        feed_->PadAxis(PadAxis::LeftY, v.y);
        break;
      case Device::Touch: {
        const UiRect& r = FindObjectOfType<TouchJoystick>()->rectTransform().screenRect();
        const float radius = 0.5f * std::min(r.size().x, r.size().y);
        if (v == glm::vec2(0)) {
          if (moveFingerDown_) feed_->Touch(kMoveFinger, Normalised(r.center()), InputSystem::TouchEvent::Up);
          moveFingerDown_ = false;
          break;
        }
        if (!moveFingerDown_) feed_->Touch(kMoveFinger, Normalised(r.center()), InputSystem::TouchEvent::Down);
        moveFingerDown_ = true;
        const glm::vec2 to = r.center() + glm::vec2(v.x, -v.y) * radius;
        feed_->Touch(kMoveFinger, Normalised(to), InputSystem::TouchEvent::Move);
        break;
      }
    }
    StepFrames(2);
  }

  /// Turns the view to the right over `frames` frames.
  void LookRight(int frames) {
    switch (GetParam()) {
      case Device::KeyboardMouse:
        for (int i = 0; i < frames; ++i) {
          feed_->MouseMove({15, 0});
          StepFrames(1);
        }
        break;
      case Device::GamePad:
        feed_->PadAxis(PadAxis::RightX, 1);
        StepFrames(frames);
        feed_->PadAxis(PadAxis::RightX, 0);
        break;
      case Device::Touch: {
        // A drag on the look pad, the open right half of the screen.
        glm::vec2 at(0.6f, 0.3f);
        feed_->Touch(kLookFinger, at, InputSystem::TouchEvent::Down);
        StepFrames(1);
        for (int i = 0; i < frames; ++i) {
          at.x += 0.01f;
          feed_->Touch(kLookFinger, at, InputSystem::TouchEvent::Move);
          StepFrames(1);
        }
        feed_->Touch(kLookFinger, at, InputSystem::TouchEvent::Up);
        break;
      }
    }
    StepFrames(2);
  }

  void Hold(Action action, bool down) {
    const Binding& b = kBindings[static_cast<size_t>(action)];
    switch (GetParam()) {
      case Device::KeyboardMouse:
        if (b.key != KeyCode::None) feed_->Key(b.key, down);
        else if (b.mouseButton == kWheel && down) feed_->Wheel(1);
        else if (b.mouseButton >= 0) feed_->MouseButton(b.mouseButton, down);
        break;
      case Device::GamePad:
        if (b.padTrigger >= 0) feed_->PadAxis(static_cast<PadAxis>(b.padTrigger), down ? 1.f : 0.f);
        else feed_->PadButton(b.padButton, down);
        break;
      case Device::Touch:
        if (down) buttonAt_ = ControlCentre(b.screenControl);
        feed_->Touch(kButtonFinger, buttonAt_, down ? InputSystem::TouchEvent::Down : InputSystem::TouchEvent::Up);
        break;
    }
    StepFrames(2);
  }
  /// Presses and lets go, as a quick tap.
  void Tap(Action action) {
    Hold(action, true);
    Hold(action, false);
  }
  /// Presses and lets go within one frame, as a click shorter than a frame is (12 ms at 35
  /// frames a second): both events are in the queue when the frame pumps it.
  void SubFrameTap(Action action) {
    const Binding& b = kBindings[static_cast<size_t>(action)];
    for (const bool down : {true, false}) {
      switch (GetParam()) {
        case Device::KeyboardMouse:
          if (b.key != KeyCode::None) feed_->Key(b.key, down);
          else feed_->MouseButton(b.mouseButton, down);
          break;
        case Device::GamePad:
          // The pad's buttons; its triggers report a level, which has no sub-frame click.
          feed_->PadButton(b.padButton, down);
          break;
        case Device::Touch:
          feed_->Touch(kButtonFinger, ControlCentre(b.screenControl),
                       down ? InputSystem::TouchEvent::Down : InputSystem::TouchEvent::Up);
          break;
      }
    }
    StepFrames(1);
  }
  /// Puts the automatic carbine (slot 2) in hand.
  WeaponBehavior& TakeCarbine() {
    weapons().Slot(2)->haveWeapon = true;
    weapons().SelectWeapon(2, false, false);
    Step(1.2);
    EXPECT_EQ(weapons().currentWeapon, 2);
    return inHand();
  }

  bool moveFingerDown_ = false;
  glm::vec2 buttonAt_{0};
};

TEST_P(DevicePlayTest, ThePlayerMovesLooksAndFights) {
  // Looking.
  const float yawBefore = yaw();
  LookRight(10);
  const float wideTurn = std::remainder(yaw() - yawBefore, 360.f);
  EXPECT_GT(wideTurn, 5) << "the view did not turn right";

  // Walking (a part push on a stick; sideways on the keys, which only sprint forward) and
  // sprinting (full forward), each for a second.
  struct Pace {
    const char* what;
    glm::vec2 push;
    bool sprints;
  };
  const bool keys = GetParam() == Device::KeyboardMouse;
  const Pace paces[] = {{"walk", keys ? glm::vec2(1, 0) : glm::vec2(0, 0.5f), false}, {"sprint", {0, 1}, true}};
  for (const Pace& p : paces) {
    SCOPED_TRACE(p.what);
    const glm::vec3 from = feet();
    Move(p.push);
    Step(0.5);
    EXPECT_EQ(walker().sprint, p.sprints);
    Step(0.5);
    Move({0, 0});
    const float moved = glm::length(glm::vec2(feet().x - from.x, feet().z - from.z));
    EXPECT_GT(moved, p.sprints ? 4.f : 0.8f);
    if (!p.sprints) {
      EXPECT_LT(moved, 4.5f);
    }
    Step(0.5);
  }

  // Crouching toggles with each press.
  for (const bool crouched : {true, false}) {
    Tap(Action::Crouch);
    Step(0.2);
    EXPECT_EQ(walker().crouched, crouched);
  }

  // Jumping lifts the feet off the ground.
  const float ground = feet().y;
  Hold(Action::Jump, true);
  Step(0.2);
  Hold(Action::Jump, false);
  EXPECT_GT(feet().y, ground + 0.2f);
  Step(1.5);
  EXPECT_TRUE(walker().grounded);

  // Firing spends rounds from the clip; reloading fills it again from the reserve.
  WeaponBehavior& rifle = inHand();
  const int clip = rifle.bulletsLeft;
  ASSERT_GT(clip, 1);
  Hold(Action::Fire, true);
  Step(0.3);
  Hold(Action::Fire, false);
  EXPECT_LT(rifle.bulletsLeft, clip);
  Step(rifle.gun.fireRate + 0.2);
  Tap(Action::Reload);
  EXPECT_TRUE(rifle.isReloading());
  Step(rifle.gun.reloadTime + 0.5);
  EXPECT_EQ(rifle.bulletsLeft, clip);

  // The scope narrows the view, and a second press widens it again.
  const float wide = fieldOfView();
  Tap(Action::Zoom);
  Step(1);
  EXPECT_TRUE(player().zoomed);
  EXPECT_LT(fieldOfView(), wide - 10);
  // Through the scope the mouse and the stick turn the view less, as the view narrows (to a
  // third here), not to next to nothing; the look pad takes the scope's fine steps.
  const float yawZoomed = yaw();
  LookRight(10);
  const float zoomedTurn = std::remainder(yaw() - yawZoomed, 360.f);
  EXPECT_GT(zoomedTurn, 0);
  if (GetParam() != Device::Touch) {
    EXPECT_NEAR(zoomedTurn / wideTurn, fieldOfView() / wide, 0.1f) << "zoomed " << zoomedTurn << ", wide " << wideTurn;
  }
  Tap(Action::Zoom);
  Step(1);
  EXPECT_FALSE(player().zoomed);
  EXPECT_NEAR(fieldOfView(), wide, 1);

  // Switching goes to the backup pistol and back round to the rifle.
  for (const int slot : {1, 5}) {
    Tap(Action::Switch);
    Step(1);
    EXPECT_EQ(weapons().currentWeapon, slot);
  }

  // Dropping the rifle throws it ahead; walking onto it picks it up again.
  Tap(Action::Drop);
  Step(1);
  EXPECT_FALSE(weapons().Slot(5)->haveWeapon);
  EXPECT_NE(weapons().currentWeapon, 5);
  ASSERT_FALSE(FindObjectsOfType<WeaponPickup>().empty());
  Move({0, 0.6f});
  for (int i = 0; i < 40 && !weapons().Slot(5)->haveWeapon; ++i) Step(0.1);
  Move({0, 0});
  EXPECT_TRUE(weapons().Slot(5)->haveWeapon) << "walked onto the dropped rifle without picking it up";
  Step(2);
  EXPECT_EQ(weapons().currentWeapon, 5);

  // A grenade: pulled while held, thrown on release.
  WeaponBehavior& grenades = *weapons().Slot(kGrenadeSlot);
  const int stock = grenades.ammo;
  ASSERT_GT(stock, 0);
  Hold(Action::Grenade, true);
  Step(0.5);
  Hold(Action::Grenade, false);
  Step(0.2);
  EXPECT_EQ(grenades.ammo, stock - 1);
  EXPECT_NE(FindObject("ThrownGrenade"), nullptr);
}

TEST_P(DevicePlayTest, ATapShorterThanAFrameActsOnceAndLetsGo) {
  WeaponBehavior& carbine = TakeCarbine();
  ASSERT_TRUE(carbine.gun.automatic);
  const int clip = carbine.bulletsLeft;

  // Three short clicks of fire spend three rounds, not the clip. (The pad fires with its
  // trigger, which reads a level; it has no sub-frame click.)
  if (GetParam() != Device::GamePad) {
    for (int tap = 0; tap < 3; ++tap) {
      SubFrameTap(Action::Fire);
      Step(0.4);
    }
    EXPECT_EQ(carbine.bulletsLeft, clip - 3) << "a short click held automatic fire on";
    EXPECT_FALSE(FindObjectOfType<InputControl>()->fireHold);
  }

  // A short tap of reload reloads once; the shots after it do not start another reload.
  SubFrameTap(Action::Reload);
  Step(carbine.gun.reloadTime + 0.3);
  ASSERT_FALSE(carbine.isReloading());
  EXPECT_EQ(carbine.bulletsLeft, clip);
  EXPECT_FALSE(FindObjectOfType<InputControl>()->reloadPress);
  Hold(Action::Fire, true);
  Hold(Action::Fire, false);
  Step(0.5);
  EXPECT_EQ(carbine.bulletsLeft, clip - 1);
  EXPECT_FALSE(carbine.isReloading()) << "a single shot started a reload";
  EXPECT_FALSE(ui().isReloading);
}

TEST_P(DevicePlayTest, ZoomAndCrouchFollowTheHoldOrToggleChoice) {
  InputControl& input = *FindObjectOfType<InputControl>();
  // What a hand does, and whether the action is on after it (after a few frames more).
  enum class Hand { Press, KeepHolding, Release, TapWithinAFrame };
  struct Row {
    Action action;
    Setting mode;
    bool toggle;
    std::vector<std::pair<Hand, bool>> steps;
  };
  const std::vector<std::pair<Hand, bool>> holding = {{Hand::Press, true},   {Hand::KeepHolding, true},
                                                      {Hand::Release, false}, {Hand::Press, true},
                                                      {Hand::Release, false}};
  // A press flips it, whatever the hand does next; a tap shorter than a frame is a press too.
  const std::vector<std::pair<Hand, bool>> toggling = {
      {Hand::Press, true},  {Hand::KeepHolding, true}, {Hand::Release, true},        {Hand::Press, false},
      {Hand::Release, false}, {Hand::TapWithinAFrame, true}, {Hand::TapWithinAFrame, false}};
  const Row rows[] = {
      {Action::Zoom, Setting::ZoomToggle, false, holding},
      {Action::Zoom, Setting::ZoomToggle, true, toggling},
      {Action::Crouch, Setting::CrouchToggle, false, holding},
      {Action::Crouch, Setting::CrouchToggle, true, toggling},
  };
  for (const Row& row : rows) {
    const bool zoom = row.action == Action::Zoom;
    SCOPED_TRACE(testing::Message() << (zoom ? "zoom" : "crouch") << (row.toggle ? " toggled" : " held"));
    GameSettings::Set(row.mode, row.toggle ? 1 : 0);
    const bool& on = zoom ? input.zoomHold : input.crouchHold;
    ASSERT_FALSE(on);
    for (size_t i = 0; i < row.steps.size(); ++i) {
      const auto [hand, wanted] = row.steps[i];
      // The virtual pad reports the state its buttons and triggers are in at the pump: no tap shorter than a frame.
      if (hand == Hand::TapWithinAFrame && GetParam() == Device::GamePad) continue;
      switch (hand) {
        case Hand::Press: Hold(row.action, true); break;
        case Hand::KeepHolding: break;
        case Hand::Release: Hold(row.action, false); break;
        case Hand::TapWithinAFrame: SubFrameTap(row.action); break;
      }
      Step(0.3);
      EXPECT_EQ(on, wanted) << "step " << i;
    }
  }
  // A held-mode tap shorter than a frame acts for its frame and lets go.
  GameSettings::Set(Setting::CrouchToggle, 0);
  SubFrameTap(Action::Crouch);
  Step(0.3);
  EXPECT_FALSE(input.crouchHold);
}

INSTANTIATE_TEST_SUITE_P(EachDevice, DevicePlayTest,
                         ::testing::Values(Device::KeyboardMouse, Device::GamePad, Device::Touch), DeviceName);

}  // namespace
}  // namespace fs::test
