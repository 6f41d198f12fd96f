#pragma once
// Input made by a program instead of a hand: tests and the autoplay bot drive named buttons
// and axes, keys, the mouse and touches. What they ask for is queued and fed to the input
// system at the next input poll through the very calls the real devices use, so a scripted
// press is seen by `GetButtonDown` on exactly one frame, and a pointer press reaches the UI
// the way a finger does.
//
// "Hold" and "Set" last until released or cleared; "Tap" and "ForFrame" last one frame.
// Named buttons and axes stand in for the on-screen controls (they read in the touch layer);
// keys, mouse and touches are the devices themselves.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/KeyCode.h"

namespace fs {

class InputSystem;

class ScriptedInput {
 public:
  void HoldButton(std::string name);
  void ReleaseButton(std::string name);
  /// Held for one frame, released on the next.
  void TapButton(std::string name);

  /// A named axis (-1..1) held until changed or cleared.
  void SetAxis(std::string name, float value);
  void SetAxisForFrame(std::string name, float value);
  void ClearAxis(std::string name);

  void HoldKey(KeyCode key);
  void ReleaseKey(KeyCode key);
  void TapKey(KeyCode key);

  void HoldMouseButton(int button);
  void ReleaseMouseButton(int button);
  /// Moves the mouse pointer to `pixels` (window pixels, origin top left, y down).
  void MoveMouse(glm::vec2 pixels);
  /// Moves the mouse pointer by `delta` pixels (y down).
  void MoveMouseBy(glm::vec2 delta);
  /// Scrolls the wheel by `steps` (positive away from the user).
  void Scroll(float steps);

  /// Game-pad buttons and axes, as one connected pad reports them; an axis stays until set
  /// again (sticks -1..1 with y positive upward, triggers 0..1).
  void SetPadButton(PadButton button, bool held);
  void SetPadAxis(PadAxis axis, float value);
  /// The pad's gyroscope turning at `rate` (radians a second, the axes of
  /// InputSystem::gyroRate) until set again.
  void SetPadGyro(glm::vec3 rate);

  /// Touches by finger id, positions in window pixels.
  void BeginTouch(int fingerId, glm::vec2 pixels);
  void MoveTouch(int fingerId, glm::vec2 pixels);
  void EndTouch(int fingerId);
  /// A finger that touches `pixels` on one frame and lifts on the next.
  void Tap(int fingerId, glm::vec2 pixels);

  /// Lets go of everything scripted: buttons, axes, keys, mouse buttons, pad controls and its
  /// gyroscope, touches.
  void ReleaseAll();

 private:
  friend class InputSystem;
  using Op = std::function<void(InputSystem&)>;
  /// Runs what was queued for this frame; what was deferred becomes next frame's queue.
  void Apply(InputSystem& input);

  std::vector<Op> pending_;
  std::vector<Op> deferred_;
  std::vector<std::string> heldButtons_;
  std::vector<std::string> heldAxes_;
  std::vector<KeyCode> heldKeys_;
  std::vector<int> heldMouseButtons_;
  std::vector<int> heldTouches_;
  std::vector<PadButton> heldPadButtons_;
  std::vector<PadAxis> heldPadAxes_;
  bool gyroTurning_ = false;
};

}  // namespace fs
