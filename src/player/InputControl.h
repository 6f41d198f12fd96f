#pragma once
// Gathers, once per frame, every input the player's movement and weapons need into plain
// fields, and offers the operations the mission screen's on-screen buttons call.
//
// Sources: the touch controls' axes ("Horizontal", "Vertical" for the move stick, "Mouse X",
// "Mouse Y" for the look pad), the device's named buttons and axes, and the on-screen buttons
// through the operations below. Fields marked "button" are written only by those operations and
// keep their value until the next call; the "pressed" ones are rebuilt every frame. The action
// buttons ("Fire1", "Zoom", "Reload", "Crouch", "Grenade", "Use") of the keyboard, mouse and
// game pad call the same operations, on the frames they go down and up; zoom and crouch flip
// on each press instead while the player's `ZoomToggle` / `CrouchToggle` setting is on.
#include <array>

#include <glm/glm.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class FPSPlayer;
class FPSRigidBodyWalker;
class RocketLauncher;

class InputControl : public Behaviour {
 public:
  Ref<FPSRigidBodyWalker> fPSRigidBodyWalkerComponent;
  Ref<FPSPlayer> FPSPlayerComponent;
  /// The scene's rocket launcher, if it has one.
  Ref<RocketLauncher> weapon;

  bool fireHold = false;        // button
  bool firePress = false;       // not written here
  bool reloadPress = false;     // button
  bool fireModePress = false;
  bool jumpHold = false, jumpPress = false;
  bool crouchHold = false;      // button
  bool sprintHold = false;
  bool zoomHold = false, zoomPress = false;  // button
  bool leanLeftHold = false, leanRightHold = false;
  bool useHold = false, usePress = false, usePressUp = false;  // button
  bool grenadeHold = false;     // button
  bool deadzonePress = false, meleePress = false, flashlightPress = false, holsterPress = false;
  bool dropPress = false, bulletTimePress = false, helpPress = false, menuPress = false;
  bool pausePress = false;
  bool selectNextPress = false, selectPrevPress = false, selectGrenPress = false;
  bool selectWeap1Press = false, selectWeap2Press = false, selectWeap3Press = false;
  bool selectWeap4Press = false, selectWeap5Press = false, selectWeap6Press = false;
  bool selectWeap7Press = false, selectWeap8Press = false, selectWeap9Press = false;
  bool selectWeap0Press = false;
  // Never written here.
  bool proneHold = false, toggleCameraHold = false, toggleCameraDown = false;
  bool moveHold = false, movePress = false, throwHold = false;
  /// Weapon scroll value (button): positive asks for the next weapon every frame until set
  /// back to 0.
  float mouseWheel = 0;

  bool leftHold = false, rightHold = false, forwardHold = false, backHold = false;
  /// -1, 0 or +1 from the direction buttons.
  float moveXButton = 0, moveYButton = 0;
  /// Radial dead zone of both pads, as a fraction of full deflection.
  float deadzone = 0.15f;
  /// Move stick and look pad after the dead zone.
  glm::vec2 moveInput{0}, lookInput{0};
  /// Final movement, each -1..1.
  float moveX = 0, moveY = 0;
  /// Final look deltas.
  float lookX = 0, lookY = 0;

  bool xboxDpadLeftHold = false, xboxDpadRightHold = false, xboxDpadUpHold = false,
       xboxDpadDownHold = false;
  /// True only on the first frame of a hold.
  bool xboxDpadLeftPress = false, xboxDpadRightPress = false, xboxDpadUpPress = false,
       xboxDpadDownPress = false;
  bool xbdpLstate = false, xbdpRstate = false, xbdpUstate = false, xbdpDstate = false;

  void Awake() override;
  void Update() override;

  // ---- on-screen buttons ------------------------------------------------------------------
  void Fire(bool f);
  /// Toggles zoom.
  void ZoomOn();
  /// Zooms in or out (nothing when already so).
  void Zoom(bool on);
  void Reload(bool r);
  /// Hides the scope's zoom slider, then sets the scroll value.
  void GunChange(float g);
  void Crouch(bool s);
  /// Fires the scene's rocket launcher while the run's rockets last.
  void RocketFire();
  void ThrowGrenade(bool flag);
  void Grab(bool flag);

  /// The radial dead zone: below `deadzone` nothing, above it rescaled so full deflection stays 1.
  static glm::vec2 ApplyDeadzone(glm::vec2 v, float deadzone);

 private:
  // Per-frame phases.
  void ReadDirectionButtons();
  void ReadPads();
  void ReadDpad();
  void ReadButtons();
  void ReadActionButtons();
  void SprintAgain();

  /// The held actions ("Fire1", "Reload", "Grenade", "Use", and "Zoom" and "Crouch" when held
  /// rather than toggled) tapped within the last frame, to be let go on this one.
  std::array<bool, 6> releaseNextFrame_{};
};

}  // namespace fs
