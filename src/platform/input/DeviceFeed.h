#pragma once
// A hand on the devices, for developer scripts: key, mouse, game-pad and finger events made
// up by a program. With a window the events go into SDL's own queue (the pad is a virtual SDL
// joystick), so they travel the very path a real device's do; headless they reach the input
// system through its scripted source, through the same device calls. Either way they are seen
// from the next input poll on.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"

namespace fs {

class Window;

class DeviceFeed {
 public:
  virtual ~DeviceFeed() = default;
  virtual void Key(KeyCode key, bool down) = 0;
  /// Moves the mouse by `delta` pixels (y down).
  virtual void MouseMove(glm::vec2 delta) = 0;
  /// `button` as `kMouseLeft` .. numbers them.
  virtual void MouseButton(int button, bool down) = 0;
  /// Wheel steps, positive away from the user.
  virtual void Wheel(float steps) = 0;
  /// Plugs in a game pad; false, with the reason in `error`, when none can be made.
  virtual bool AttachPad(std::string& error) = 0;
  virtual void PadButton(PadButton button, bool down) = 0;
  /// Sticks -1..1 with y positive upward, as the game reads them; triggers 0..1.
  virtual void PadAxis(PadAxis axis, float value) = 0;
  /// The pad's gyroscope turning at `rate`, radians a second (InputSystem::gyroRate's axes).
  virtual void PadGyro(glm::vec3 rate) = 0;
  /// A finger at `normalised` window coordinates (0..1, origin top left).
  virtual void Touch(int fingerId, glm::vec2 normalised, InputSystem::TouchEvent event) = 0;
};

/// The SDL feed when `input` owns the devices and `window` is given, else the scripted one;
/// `windowPixels` is the window size the scripted feed scales touches by.
std::unique_ptr<DeviceFeed> MakeDeviceFeed(InputSystem& input, const Window* window, glm::vec2 windowPixels);

}  // namespace fs
