#include "player/InputControl.h"

#include <algorithm>
#include <cmath>

#include "core/Constants.h"
#include "core/GameSettings.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "player/kit/CombatHud.h"
#include "player/kit/FPSPlayer.h"
#include "player/kit/FPSRigidBodyWalker.h"
#include "player/kit/RocketLauncher.h"

namespace fs {
namespace {

// u·|u| scaled to one frame at 60 frames per second: small motions of the look pad turn
// slowly, full swings fast.
float LookAcceleration(float u) { return u * 0.125f * (std::abs(u) * 8) * Time::SmoothDeltaTime() * 60; }

float Direction(bool negative, bool positive) {
  if (negative == positive) return 0;
  return positive ? 1.0f : -1.0f;
}

// One pad direction: held while the axis points that way, pressed on the first such frame.
void PadDirection(bool pointing, bool& hold, bool& press, bool& state) {
  hold = pointing;
  press = pointing && !state;
  state = pointing;
}

}  // namespace

glm::vec2 InputControl::ApplyDeadzone(glm::vec2 v, float deadzone) {
  const float length = glm::length(v);
  if (length < deadzone) return glm::vec2(0);
  const glm::vec2 direction = length > 0.00001f ? v / length : glm::vec2(0);
  return direction * ((length - deadzone) / (1 - deadzone));
}

void InputControl::Awake() {
  FPSPlayerComponent = GetComponent<FPSPlayer>();
  sprintHold = true;
}

void InputControl::Update() {
  // 1. Without a living body (or while the level restarts) nothing is read and fire lets go.
  if (!FPSPlayerComponent || FPSPlayerComponent->restarting) {
    fireHold = false;
    return;
  }
  // 2. to 6. Movement and look.
  ReadDirectionButtons();
  ReadPads();
  // 7. The pad's directions.
  ReadDpad();
  // 8. The named buttons.
  ReadButtons();
  // 9. The action buttons of the keyboard, mouse and pad, and the screen buttons that hold
  // the same names, work the operations below.
  ReadActionButtons();
}

void InputControl::ReadDirectionButtons() {
  leftHold = Input::GetButton("Left");
  rightHold = Input::GetButton("Right");
  forwardHold = Input::GetButton("Forward");
  backHold = Input::GetButton("Back");
  moveXButton = Direction(leftHold, rightHold);
  moveYButton = Direction(backHold, forwardHold);
}

void InputControl::ReadPads() {
  // The on-screen stick, or the pad's left stick (the keys bound to these names are the
  // direction buttons already, and the sum is clamped below).
  const glm::vec2 stick(Input::GetAxisRaw("Horizontal"), Input::GetAxisRaw("Vertical"));
  const glm::vec2 pad(Input::GetAxis("Mouse X", InputLayer::Touch), Input::GetAxis("Mouse Y", InputLayer::Touch));
  moveInput = ApplyDeadzone(stick, deadzone);
  lookInput = ApplyDeadzone(pad, deadzone);
  moveX = std::clamp(moveXButton + moveInput.x, -1.0f, 1.0f);
  moveY = std::clamp(moveYButton + moveInput.y, -1.0f, 1.0f);
  lookX = Input::GetAxisRaw("Mouse X", InputLayer::Devices) + LookAcceleration(lookInput.x);
  lookY = Input::GetAxisRaw("Mouse Y", InputLayer::Devices) + LookAcceleration(lookInput.y);
}

void InputControl::ReadDpad() {
  const float x = Input::GetAxis("Xbox Dpad X");
  PadDirection(x > 0, xboxDpadRightHold, xboxDpadRightPress, xbdpRstate);
  PadDirection(x < 0, xboxDpadLeftHold, xboxDpadLeftPress, xbdpLstate);
  const float y = Input::GetAxis("Xbox Dpad Y");
  PadDirection(y > 0, xboxDpadUpHold, xboxDpadUpPress, xbdpUstate);
  PadDirection(y < 0, xboxDpadDownHold, xboxDpadDownPress, xbdpDstate);
}

void InputControl::ReadButtons() {
  fireModePress = Input::GetButtonDown("Fire Mode");
  jumpHold = Input::GetButton("Jump");
  jumpPress = Input::GetButtonDown("Jump");
  leanLeftHold = Input::GetButton("Lean Left");
  leanRightHold = Input::GetButton("Lean Right");
  meleePress = Input::GetButtonDown("Melee Attack");
  flashlightPress = Input::GetButtonDown("Toggle Flashlight");
  holsterPress = Input::GetButtonDown("Holster Weapon");
  dropPress = Input::GetButtonDown("Drop Weapon");
  bulletTimePress = Input::GetButtonDown("Bullet Time");
  deadzonePress = Input::GetButtonDown("Toggle Deadzone Aiming");
  helpPress = Input::GetButtonDown("Help");
  menuPress = Input::GetButtonDown("Main Menu");
  pausePress = Input::GetButtonDown("Pause");
  selectNextPress = Input::GetButtonDown("Select Next Weapon");
  selectPrevPress = Input::GetButtonDown("Select Previous Weapon");
  selectGrenPress = Input::GetButtonDown("Select Next Grenade");
  bool* const selects[] = {&selectWeap1Press, &selectWeap2Press, &selectWeap3Press,
                           &selectWeap4Press, &selectWeap5Press, &selectWeap6Press,
                           &selectWeap7Press, &selectWeap8Press, &selectWeap9Press};
  static const char* const kSelectNames[] = {"Select Weapon 1", "Select Weapon 2", "Select Weapon 3",
                                             "Select Weapon 4", "Select Weapon 5", "Select Weapon 6",
                                             "Select Weapon 7", "Select Weapon 8", "Select Weapon 9"};
  for (size_t i = 0; i < 9; ++i) *selects[i] = Input::GetButtonDown(kSelectNames[i]);
  selectWeap0Press = Input::GetButtonDown("Select Weapon 0");
}

void InputControl::ReadActionButtons() {
  // Held actions follow their input's edges only, so a screen button that calls the same
  // operation directly is never overruled while its input rests. Zoom and crouch flip with
  // each press unless the player chose to hold them (toggling is the default: nobody holds a
  // key down to stay crouched).
  struct Held {
    const char* name;
    void (InputControl::*operation)(bool);
    const bool InputControl::*state = nullptr;  // the action's own, for a toggle to flip
    Setting toggle{};
  };
  static constexpr Held kHeld[] = {{"Fire1", &InputControl::Fire},
                                   {"Reload", &InputControl::Reload},
                                   {"Grenade", &InputControl::ThrowGrenade},
                                   {"Use", &InputControl::Grab},
                                   {"Zoom", &InputControl::Zoom, &InputControl::zoomHold, Setting::ZoomToggle},
                                   {"Crouch", &InputControl::Crouch, &InputControl::crouchHold, Setting::CrouchToggle}};
  static_assert(std::size(kHeld) == std::tuple_size_v<decltype(releaseNextFrame_)>);
  // A press and release that both fall within one frame (a click shorter than a frame) holds
  // the action for this frame and lets go on the next, so it acts once and never sticks.
  for (size_t i = 0; i < std::size(kHeld); ++i) {
    const Held& h = kHeld[i];
    const bool down = Input::GetButtonDown(h.name);
    const bool up = Input::GetButtonUp(h.name);
    if (h.state && GameSettings::On(h.toggle)) {
      releaseNextFrame_[i] = false;
      if (down) (this->*h.operation)(!(this->*h.state));
      continue;
    }
    if (releaseNextFrame_[i] && !down) (this->*h.operation)(false);
    releaseNextFrame_[i] = down && up;
    if (down) (this->*h.operation)(true);
    else if (up) (this->*h.operation)(false);
  }
  // One rocket a press, as the screen's rocket button fires.
  if (Input::GetButtonDown("Rocket")) RocketFire();
}

void InputControl::SprintAgain() {
  if (FPSRigidBodyWalker* walker = fPSRigidBodyWalkerComponent.get()) {
    walker->canRun = true;
    walker->sprintActive = true;
    walker->cancelSprint = false;
  }
}

void InputControl::Fire(bool f) {
  fireHold = f;
  if (!zoomHold) SprintAgain();
}

void InputControl::ZoomOn() {
  CombatHud* hud = CombatHud::instance.get();
  if (zoomHold) {
    if (Constants::gunSelected == 5 && hud) hud->ShowRun(false);
    // Leaving the sights stands a toggled crouch up; a held one follows its button alone.
    if (GameSettings::On(Setting::CrouchToggle)) crouchHold = false;
    zoomPress = false;
    sprintHold = true;
    zoomHold = false;
    SprintAgain();
  } else {
    if (Constants::gunSelected == 5 && hud) hud->ShowRun(true);
    zoomHold = true;
    zoomPress = true;
  }
}

void InputControl::Zoom(bool on) {
  if (on != zoomHold) ZoomOn();
}

void InputControl::Reload(bool r) { reloadPress = r; }

void InputControl::GunChange(float g) {
  if (CombatHud* hud = CombatHud::instance.get()) hud->ZoomSliderActive(false);
  mouseWheel = g;
}

void InputControl::Crouch(bool s) { crouchHold = s; }

void InputControl::RocketFire() {
  if (!weapon || Constants::rocketfire <= 0) return;
  --Constants::rocketfire;
  weapon->Shoot();
}

void InputControl::ThrowGrenade(bool flag) { grenadeHold = flag; }

void InputControl::Grab(bool flag) { usePressUp = usePress = useHold = flag; }

}  // namespace fs
