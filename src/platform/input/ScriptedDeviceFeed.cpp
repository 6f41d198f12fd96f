/*
 * Turns device events into calls on the input system's scripted source, which queues them, so an
 * event takes effect at the next input poll and not during the call. Presses go through the hold
 * and release calls, so the source's own ReleaseAll can let go of them.
 */
#include "platform/input/ScriptedDeviceFeed.h"

namespace fs {

void ScriptedDeviceFeed::Key(KeyCode key, bool down) {
  if (down) input_.scripted().HoldKey(key);
  else input_.scripted().ReleaseKey(key);
}

void ScriptedDeviceFeed::MouseMove(glm::vec2 delta) { input_.scripted().MoveMouseBy(delta); }

void ScriptedDeviceFeed::MouseButton(int button, bool down) {
  if (down) input_.scripted().HoldMouseButton(button);
  else input_.scripted().ReleaseMouseButton(button);
}

void ScriptedDeviceFeed::Wheel(float steps) { input_.scripted().Scroll(steps); }

// Headless there is no device to plug in: pad events go straight to the input system.
bool ScriptedDeviceFeed::AttachPad(std::string&) { return true; }

void ScriptedDeviceFeed::PadButton(fs::PadButton button, bool down) { input_.scripted().SetPadButton(button, down); }

void ScriptedDeviceFeed::PadAxis(fs::PadAxis axis, float value) { input_.scripted().SetPadAxis(axis, value); }

void ScriptedDeviceFeed::PadGyro(glm::vec3 rate) { input_.scripted().SetPadGyro(rate); }

void ScriptedDeviceFeed::Touch(int fingerId, glm::vec2 normalised, InputSystem::TouchEvent event) {
  // Scales by the window size: (0.5, 0.25) in a 1280 by 720 window becomes (640, 180).
  const glm::vec2 pixels = normalised * windowPixels_;
  switch (event) {
    case InputSystem::TouchEvent::Down: input_.scripted().BeginTouch(fingerId, pixels); break;
    case InputSystem::TouchEvent::Move: input_.scripted().MoveTouch(fingerId, pixels); break;
    // The scripted source has no cancel, so both end the touch, at its last known position rather
    // than at `pixels`.
    case InputSystem::TouchEvent::Up:
    case InputSystem::TouchEvent::Cancel: input_.scripted().EndTouch(fingerId); break;
  }
}

}  // namespace fs
