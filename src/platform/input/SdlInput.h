#pragma once
// The SDL side of the input facility: pumps SDL's event queue and turns keyboard, mouse,
// finger and game-controller events into the input system's device events. Controllers are
// opened when plugged in and closed when pulled out (releasing what they held); several pads
// read as one. Only the input system makes one, and only when it owns the devices.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/input/KeyCode.h"

struct _SDL_GameController;
struct _SDL_Sensor;

namespace fs {

class InputSystem;

/// The key at an SDL scancode's place, or `KeyCode::None`.
KeyCode KeyCodeFromScancode(int scancode);

class SdlInput {
 public:
  SdlInput();
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  void Pump(InputSystem& input);
  /// Relative mouse mode on or off: the cursor hidden and held in the window, or free.
  void SetPointerCaptured(bool captured);
  /// Rumbles the pad a hand was last on (both motors, the light one a little less), if it is
  /// still plugged in and can rumble.
  void Rumble(float strength, float seconds);

 private:
  struct Pad {
    _SDL_GameController* controller = nullptr;
    std::array<bool, static_cast<size_t>(PadButton::Count)> buttons{};
    std::array<float, static_cast<size_t>(PadAxis::Count)> axes{};
  };
  void OpenPad(int deviceIndex, InputSystem& input);
  void ClosePad(int32_t instanceId, InputSystem& input);
  void PublishButton(PadButton button, InputSystem& input) const;
  void PublishAxis(PadAxis axis, InputSystem& input) const;
  /// Our id of an SDL finger; a new id when `touching` down, else -1 for one not known.
  int FingerIdFor(int64_t sdlFinger, bool touching);
  void FreeFinishedFingers(const InputSystem& input);

  // Our finger ids are indices here. A lifted finger's id stays taken until the input system
  // no longer reports its touch, so a new finger never inherits a touch that is still ending.
  enum class Finger : uint8_t { Free, Down, Lifted };
  struct FingerSlot {
    int64_t sdlId = 0;
    Finger state = Finger::Free;
  };

  /// The device's own gyroscope (a phone's), opened at start when there is one.
  void OpenDeviceGyro();

  std::map<int32_t, Pad> pads_;  // by joystick instance id
  int32_t padInUse_ = -1;        // the one a button was last pressed or a stick pushed on
  _SDL_Sensor* deviceGyro_ = nullptr;
  std::vector<FingerSlot> fingers_;
};

}  // namespace fs
