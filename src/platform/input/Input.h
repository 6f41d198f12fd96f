#pragma once
// What game code reads of the player's input: named buttons and axes of the input map, keys,
// the mouse and touches, for the current frame. Every call reaches the current runtime's
// InputSystem; without one, buttons read false and axes 0.
//
// Positions are window pixels with the origin at the top left and y down, the same space as
// the UI's screen rectangles and draw list.
#include <string_view>

#include <glm/glm.hpp>

#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace fs {

class Input {
 public:
  /// A named axis, smoothed like a desktop game (keys ease in and out; sticks, mouse motion
  /// and the on-screen controls report as they are). `layer` narrows the sources.
  static float GetAxis(std::string_view name, InputLayer layer = InputLayer::All);
  /// A named axis without smoothing.
  static float GetAxisRaw(std::string_view name, InputLayer layer = InputLayer::All);
  static bool GetButton(std::string_view name);
  /// True on the one frame the named input went down.
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  /// True on the one frame the game pad's button went down.
  static bool GetPadButtonDown(PadButton button);

  /// Mouse buttons: 0 left, 1 right, 2 middle.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static glm::vec2 mousePosition();
  /// Pixels moved this frame.
  static glm::vec2 mouseDelta();
  /// Wheel steps this frame, positive away from the user.
  static float mouseScrollDelta();

  /// The turn rate of the gyroscope in the player's hands, radians a second (see
  /// InputSystem::gyroRate): 0 unless a pad or a phone with one is in use.
  static glm::vec3 gyroRate();

  /// Shakes the pad in use (see InputSystem::Rumble): nothing unless a pad is.
  static void Rumble(float strength, float seconds);

  /// The device the player last used (see InputSystem::lastDevice).
  static InputDevice lastDevice();
  /// Asks for the pointer to be held (hidden, its motion a look) or given back.
  static void SetPointerCaptureWanted(bool wanted);
  static bool pointerCaptured();

  static int touchCount();
  static Touch GetTouch(int index);

  /// The scripted source of the current runtime (tests, the autoplay bot). Stops the program
  /// with a message when the runtime has no input system.
  static ScriptedInput& Scripted();
};

}  // namespace fs
