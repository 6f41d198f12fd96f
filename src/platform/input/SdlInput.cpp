/*
 * Drains SDL's queue in Pump and turns each event it knows into calls on the InputSystem it is
 * handed. Pad events first change the stored state of their own pad in pads_, then PublishButton
 * or PublishAxis combines all pads and sends on the result. Finger events pass through the slots
 * in fingers_, whose index is the id the input system sees. The constructor has to start SDL's
 * subsystems before a pad or sensor can be opened, and the destructor closes both before it gives
 * the subsystems back.
 */
#include "platform/input/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace fs {

KeyCode KeyCodeFromScancode(int scancode) {
  const auto s = static_cast<SDL_Scancode>(scancode);
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (s - SDL_SCANCODE_A));
  }
  // SDL orders the digit row 1..9 then 0.
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (s - SDL_SCANCODE_1));
  }
  // SDL numbers F13 and up apart from these twelve; they fall through to None.
  if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (s - SDL_SCANCODE_F1));
  }
  switch (s) {
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_RETURN: return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;  // a phone's back key
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_MINUS: return KeyCode::Minus;
    case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
    case SDL_SCANCODE_COMMA: return KeyCode::Comma;
    case SDL_SCANCODE_PERIOD: return KeyCode::Period;
    case SDL_SCANCODE_SLASH: return KeyCode::Slash;
    // Pump still hands None to OnKey, but does not take such a key as a sign that the keyboard is
    // in use.
    default: return KeyCode::None;
  }
}

namespace {

// SDL counts left, middle, right from 1, so the order differs from ours and each button is named.
// An unknown button gives -1, which Pump passes on unfiltered.
int FromSdlMouseButton(uint8_t b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return kMouseLeft;
    case SDL_BUTTON_RIGHT: return kMouseRight;
    case SDL_BUTTON_MIDDLE: return kMouseMiddle;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    default: return -1;
  }
}

// Scales a raw reading to about -1..1 and turns y so that up is positive: a left stick y of 16384
// becomes about -0.5. Raw -32768 lands just beyond -1, which is why the callers clamp before
// storing. An axis without a counterpart returns Count, and `value` is then to be ignored.
PadAxis FromSdlAxis(uint8_t a, float raw, float& value) {
  value = raw / 32767.f;
  switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: value = -value; return PadAxis::LeftY;  // SDL's y points down
    case SDL_CONTROLLER_AXIS_RIGHTX: return PadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY: value = -value; return PadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return PadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return PadAxis::RightTrigger;
    default: return PadAxis::Count;
  }
}

// Compared with the size of an axis value, triggers included; the smallest raw reading that
// reaches it is 16384.
constexpr float kPadInUse = 0.5f;

// Finger events carry positions as fractions of the window, so Pump needs its size. When the id
// names no window, the one under the mouse and then the one with the keyboard stand in; with none
// of them the size is 0 and touches land at the origin.
glm::vec2 WindowSize(uint32_t windowId) {
  SDL_Window* w = SDL_GetWindowFromID(windowId);
  if (!w) w = SDL_GetMouseFocus();
  if (!w) w = SDL_GetKeyboardFocus();
  int width = 0, height = 0;
  if (w) SDL_GetWindowSize(w, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

SdlInput::SdlInput() {
  // Touches arrive as touches only: no mouse made up from them, and no touches from the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // A failure is logged and the object lives on. Pads already plugged in are not looked for here:
  // SDL queues an added event for each, and Pump opens them.
  if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0) {
    Log::Tracef("input: SDL could not start its event, controller and sensor subsystems: {}", SDL_GetError());
  }
  OpenDeviceGyro();
}

// The handles belong to the subsystems, so they are closed first. Nothing is published as
// released, since there is no InputSystem at hand here.
SdlInput::~SdlInput() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
  if (deviceGyro_) SDL_SensorClose(deviceGyro_);
  SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

// Keeps the first gyroscope that opens; one that fails is logged and the search goes on to the
// next.
void SdlInput::OpenDeviceGyro() {
  for (int i = 0; i < SDL_NumSensors() && !deviceGyro_; ++i) {
    if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_GYRO) continue;
    deviceGyro_ = SDL_SensorOpen(i);
    if (!deviceGyro_) Log::Tracef("input: the gyroscope could not be opened: {}", SDL_GetError());
  }
}

// A device index shifts as pads come and go, so the pad is stored under its instance id, which
// stays the same while it is connected and is what its later events carry.
void SdlInput::OpenPad(int deviceIndex, InputSystem& input) {
  if (!SDL_IsGameController(deviceIndex)) return;
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (pads_.contains(id)) return;  // announced at start and again by its own event
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (!c) {
    Log::Tracef("input: game pad {} could not be opened: {}", deviceIndex, SDL_GetError());
    return;
  }
  // The entry is made only after the open succeeded, so each pad in the map has a controller to
  // close.
  Pad& pad = pads_[id];
  pad.controller = c;
  // A pad's gyroscope reports only once asked to; one without has nothing to turn on.
  if (SDL_GameControllerHasSensor(c, SDL_SENSOR_GYRO)) SDL_GameControllerSetSensorEnabled(c, SDL_SENSOR_GYRO, SDL_TRUE);
  Log::Tracef("input: game pad connected: {}", SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "unnamed");
  // What it already holds counts from now: its events only report changes.
  for (int b = 0; b < static_cast<int>(PadButton::Count); ++b) {
    pad.buttons[static_cast<size_t>(b)] = SDL_GameControllerGetButton(c, static_cast<SDL_GameControllerButton>(b)) != 0;
  }
  // Walks SDL's axes, not ours, because FromSdlAxis does the matching and the sign.
  for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) {
    float value = 0;
    const PadAxis axis =
        FromSdlAxis(static_cast<uint8_t>(a), SDL_GameControllerGetAxis(c, static_cast<SDL_GameControllerAxis>(a)), value);
    if (axis != PadAxis::Count) pad.axes[static_cast<size_t>(axis)] = std::clamp(value, -1.f, 1.f);
  }
  // Sent on only now that both arrays are filled. Plugging in does not set padInUse_ or note a
  // device: that takes a press or a push.
  for (size_t b = 0; b < static_cast<size_t>(PadButton::Count); ++b) PublishButton(static_cast<PadButton>(b), input);
  for (size_t a = 0; a < static_cast<size_t>(PadAxis::Count); ++a) PublishAxis(static_cast<PadAxis>(a), input);
}

void SdlInput::ClosePad(int32_t instanceId, InputSystem& input) {
  // A pad that was never opened also sends its removal, and is not found here.
  auto it = pads_.find(instanceId);
  if (it == pads_.end()) return;
  SDL_GameControllerClose(it->second.controller);
  // Erased before publishing, because the publish methods read what is left in pads_. padInUse_
  // may keep the old id; Rumble then finds no pad and returns.
  pads_.erase(it);
  input.OnPadGyro(glm::vec3(0));  // the next reading comes from a pad still in hand
  // What the pulled pad held is let go, unless another pad holds it too.
  for (size_t b = 0; b < static_cast<size_t>(PadButton::Count); ++b) PublishButton(static_cast<PadButton>(b), input);
  for (size_t a = 0; a < static_cast<size_t>(PadAxis::Count); ++a) PublishAxis(static_cast<PadAxis>(a), input);
  Log::Trace("input: game pad disconnected");
}

// A button is held while at least one pad holds it, so letting go on one pad still sends true if a
// second has it down. With no pads it sends false.
void SdlInput::PublishButton(PadButton button, InputSystem& input) const {
  bool held = false;
  for (const auto& [id, pad] : pads_) held = held || pad.buttons[static_cast<size_t>(button)];
  input.OnPadButton(button, held);
}

// The reading furthest from 0 wins and nothing is summed: 0.3 on one pad and -0.8 on another send
// -0.8. With no pads it sends 0.
void SdlInput::PublishAxis(PadAxis axis, InputSystem& input) const {
  float value = 0;
  for (const auto& [id, pad] : pads_) {
    const float v = pad.axes[static_cast<size_t>(axis)];
    if (std::fabs(v) > std::fabs(value)) value = v;
  }
  input.OnPadAxis(axis, value);
}

// Only slots that are Down match, so SDL may reuse its own finger id after a lift without reviving
// the old slot. With slot 0 Lifted and slot 1 Down, a new finger gets 2.
int SdlInput::FingerIdFor(int64_t sdlFinger, bool touching) {
  for (size_t i = 0; i < fingers_.size(); ++i) {
    if (fingers_[i].state == Finger::Down && fingers_[i].sdlId == sdlFinger) return static_cast<int>(i);
  }
  if (!touching) return -1;
  // The first free slot gives the lowest free id. The vector grows when none is free and never
  // shrinks, so ids already given out stay valid indices.
  auto slot = std::ranges::find_if(fingers_, [](const FingerSlot& f) { return f.state == Finger::Free; });
  if (slot == fingers_.end()) slot = fingers_.insert(fingers_.end(), FingerSlot{});
  *slot = {sdlFinger, Finger::Down};
  return static_cast<int>(slot - fingers_.begin());
}

// Compares with the touches the input system still lists from before this pump.
void SdlInput::FreeFinishedFingers(const InputSystem& input) {
  for (size_t i = 0; i < fingers_.size(); ++i) {
    if (fingers_[i].state != Finger::Lifted) continue;
    bool reported = false;
    for (int t = 0; t < input.touchCount(); ++t) reported = reported || input.GetTouch(t).fingerId == static_cast<int>(i);
    if (!reported) fingers_[i].state = Finger::Free;
  }
}

void SdlInput::SetPointerCaptured(bool captured) {
  if (SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE) != 0) {
    Log::Tracef("input: the pointer could not be {}: {}", captured ? "held" : "let go", SDL_GetError());
  }
}

void SdlInput::Rumble(float strength, float seconds) {
  auto it = pads_.find(padInUse_);
  if (it == pads_.end()) return;
  // The clamp keeps both motor values within 16 bits. Strength 1 for 0.25 seconds asks for 65535
  // on the low motor, 39321 on the high one and 250 ms; a negative time counts as 0.
  const float s = std::clamp(strength, 0.0f, 1.0f);
  const auto low = static_cast<Uint16>(std::lround(s * 0xFFFF));
  const auto high = static_cast<Uint16>(std::lround(s * 0.6f * 0xFFFF));
  const auto ms = static_cast<Uint32>(std::lround(std::max(0.0f, seconds) * 1000));
  // A pad without motors says so; nothing to tell the player.
  if (SDL_GameControllerRumble(it->second.controller, low, high, ms) != 0) {
    Log::Tracef("input: the pad cannot rumble: {}", SDL_GetError());
  }
}

void SdlInput::Pump(InputSystem& input) {
  // Runs before the queue is read, so a finger touching down in this batch can take an id whose
  // touch is over.
  FreeFinishedFingers(input);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Listeners get the raw event before it is translated, including kinds the switch ignores.
    input.onPlatformEvent.Invoke(e);
    switch (e.type) {
      case SDL_QUIT:
        Runtime::Get().RequestQuit();
        break;
      case SDL_WINDOWEVENT:
        // Releases made while another window has the focus may never arrive, and keys would stay
        // down.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseAll();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Auto-repeat is dropped, so one press sends one down.
        if (e.key.repeat) break;
        const KeyCode key = KeyCodeFromScancode(e.key.keysym.scancode);
        // A phone's back and volume keys are no keyboard: its touch controls stay.
        const bool keyboard = key != KeyCode::None && e.key.keysym.scancode != SDL_SCANCODE_AC_BACK;
        if (e.type == SDL_KEYDOWN && keyboard) input.NoteDevice(InputDevice::KeyboardMouse);
        // The back key does arrive here as Escape; only the note of the device leaves it out.
        input.OnKey(key, e.type == SDL_KEYDOWN);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Backs up the hint set in the constructor: a mouse event made from a touch would count
        // the finger twice.
        if (e.button.which != SDL_TOUCH_MOUSEID) {
          if (e.type == SDL_MOUSEBUTTONDOWN) input.NoteDevice(InputDevice::KeyboardMouse);
          input.OnMouseButton(FromSdlMouseButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) {
          // An event without movement still updates the position but is no sign of a hand on the
          // mouse.
          if (e.motion.xrel != 0 || e.motion.yrel != 0) input.NoteDevice(InputDevice::KeyboardMouse);
          input.OnMouseMotion({e.motion.x, e.motion.y}, {e.motion.xrel, e.motion.yrel});
        }
        break;
      case SDL_MOUSEWHEEL:
        if (e.wheel.which != SDL_TOUCH_MOUSEID) {
          input.NoteDevice(InputDevice::KeyboardMouse);
          // The precise value keeps the fractions of a step that touchpads send. A flipped wheel
          // reports the opposite sign, so it is turned back.
          const float y = e.wheel.preciseY;
          input.OnWheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -y : y);
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // A touch at (0.25, 0.5) in a 1280 by 720 window becomes (320, 360).
        const glm::vec2 size = WindowSize(e.tfinger.windowID);
        const glm::vec2 pixels{e.tfinger.x * size.x, e.tfinger.y * size.y};
        // Only a touch down may claim a new id; a move or lift of an unknown finger gives -1 and
        // is dropped.
        const int id = FingerIdFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0) break;
        input.NoteDevice(InputDevice::Touch);
        const auto kind = e.type == SDL_FINGERDOWN   ? InputSystem::TouchEvent::Down
                          : e.type == SDL_FINGERUP ? InputSystem::TouchEvent::Up
                                                   : InputSystem::TouchEvent::Move;
        input.OnTouch(id, pixels, kind);
        if (e.type == SDL_FINGERUP) fingers_[static_cast<size_t>(id)].state = Finger::Lifted;
        break;
      }
      // `which` is a device index in this event but an instance id in the removal and in the other
      // pad events.
      case SDL_CONTROLLERDEVICEADDED:
        OpenPad(e.cdevice.which, input);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        ClosePad(e.cdevice.which, input);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: {
        auto it = pads_.find(e.cbutton.which);
        // The bound keeps a button that PadButton lacks from indexing past the array.
        if (it == pads_.end() || e.cbutton.button >= static_cast<uint8_t>(PadButton::Count)) break;
        // SDL's button order is the order of PadButton.
        const auto button = static_cast<PadButton>(e.cbutton.button);
        it->second.buttons[static_cast<size_t>(button)] = e.type == SDL_CONTROLLERBUTTONDOWN;
        if (e.type == SDL_CONTROLLERBUTTONDOWN) {
          padInUse_ = e.cbutton.which;
          input.NoteDevice(InputDevice::GamePad);
        }
        PublishButton(button, input);
        break;
      }
      case SDL_CONTROLLERAXISMOTION: {
        auto it = pads_.find(e.caxis.which);
        if (it == pads_.end()) break;
        float value = 0;
        const PadAxis axis = FromSdlAxis(e.caxis.axis, static_cast<float>(e.caxis.value), value);
        if (axis == PadAxis::Count) break;
        it->second.axes[static_cast<size_t>(axis)] = std::clamp(value, -1.f, 1.f);
        // A stick resting off centre, or drifting, is no hand on the pad; a push is.
        if (std::fabs(value) >= kPadInUse) {
          padInUse_ = e.caxis.which;
          input.NoteDevice(InputDevice::GamePad);
        }
        // Sent below the threshold too: that decides which device is in use, not what the game
        // reads.
        PublishAxis(axis, input);
        break;
      }
      case SDL_CONTROLLERSENSORUPDATE:
        // Gyro readings are not combined like buttons: with two pads reporting, the latest reading
        // stands.
        if (e.csensor.sensor == SDL_SENSOR_GYRO && pads_.contains(e.csensor.which)) {
          input.OnPadGyro({e.csensor.data[0], e.csensor.data[1], e.csensor.data[2]});
        }
        break;
      case SDL_SENSORUPDATE:
        // Other sensors are skipped by id. A reading of (0.1, 0.2, 0.3) is sent on as (-0.2, 0.1,
        // 0.3).
        if (deviceGyro_ && e.sensor.which == SDL_SensorGetInstanceID(deviceGyro_)) {
          // A phone's axes are its portrait ones (x right, y to the top, z out of the
          // screen); the game is held in landscape with the top to the left, where the
          // screen's right is the phone's -y and its up the phone's x.
          input.OnDeviceGyro({-e.sensor.data[1], e.sensor.data[0], e.sensor.data[2]});
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace fs
