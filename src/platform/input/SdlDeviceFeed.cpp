#include "platform/input/SdlDeviceFeed.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/input/SdlInput.h"
#include "platform/log/Log.h"
#include "platform/window/Window.h"

namespace fs {
namespace {

// Any id SDL's own touch devices would not use; the pump tells fingers apart by finger id.
constexpr SDL_TouchID kScriptTouchDevice = 0x5c419;

SDL_Scancode ScancodeOf(KeyCode key) {
  for (int s = SDL_SCANCODE_UNKNOWN + 1; s < SDL_NUM_SCANCODES; ++s) {
    if (KeyCodeFromScancode(s) == key) return static_cast<SDL_Scancode>(s);
  }
  return SDL_SCANCODE_UNKNOWN;
}

uint8_t SdlMouseButton(int button) {
  switch (button) {
    case kMouseLeft: return SDL_BUTTON_LEFT;
    case kMouseRight: return SDL_BUTTON_RIGHT;
    case kMouseMiddle: return SDL_BUTTON_MIDDLE;
    case 3: return SDL_BUTTON_X1;
    default: return SDL_BUTTON_X2;
  }
}

void Push(SDL_Event& e) {
  if (SDL_PushEvent(&e) != 1) Log::Tracef("input: a scripted event was not queued: {}", SDL_GetError());
}

}  // namespace

SdlDeviceFeed::SdlDeviceFeed(const Window& window)
    : windowId_(SDL_GetWindowID(window.sdlWindow())), pointer_(glm::vec2(window.windowSize()) * 0.5f) {}

SdlDeviceFeed::~SdlDeviceFeed() {
  if (pad_) SDL_JoystickClose(pad_);
  if (padIndex_ >= 0) SDL_JoystickDetachVirtual(padIndex_);
}

void SdlDeviceFeed::Key(KeyCode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = windowId_;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = ScancodeOf(key);
  e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
  Push(e);
}

void SdlDeviceFeed::MouseMove(glm::vec2 delta) {
  pointer_ += delta;
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = windowId_;
  e.motion.state = mouseButtons_;
  e.motion.x = static_cast<Sint32>(std::lround(pointer_.x));
  e.motion.y = static_cast<Sint32>(std::lround(pointer_.y));
  e.motion.xrel = static_cast<Sint32>(std::lround(delta.x));
  e.motion.yrel = static_cast<Sint32>(std::lround(delta.y));
  Push(e);
}

void SdlDeviceFeed::MouseButton(int button, bool down) {
  const uint8_t sdlButton = SdlMouseButton(button);
  if (down) mouseButtons_ |= SDL_BUTTON(sdlButton);
  else mouseButtons_ &= ~SDL_BUTTON(sdlButton);
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = windowId_;
  e.button.button = sdlButton;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = static_cast<Sint32>(std::lround(pointer_.x));
  e.button.y = static_cast<Sint32>(std::lround(pointer_.y));
  Push(e);
}

void SdlDeviceFeed::Wheel(float steps) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.windowID = windowId_;
  e.wheel.y = static_cast<Sint32>(std::lround(steps));
  e.wheel.preciseY = steps;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  Push(e);
}

int AttachVirtualGamePad(std::string& error, VirtualPadMotors* motors) {
  // A game-controller type with every standard button and axis, in SDL's own order (which is
  // the order of PadButton and PadAxis), so SDL makes up the controller mapping by itself.
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = static_cast<Uint16>(PadButton::Count);
  desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
  desc.button_mask = (1u << static_cast<unsigned>(PadButton::Count)) - 1;
  desc.name = "Scripted game pad";
  if (motors) {
    desc.userdata = motors;
    desc.Rumble = [](void* userdata, Uint16 low, Uint16 high) -> int {
      auto* m = static_cast<VirtualPadMotors*>(userdata);
      m->low = low;
      m->high = high;
      ++m->calls;
      return 0;
    };
  }
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index < 0) error = SDL_GetError();
  return index;
}

bool SdlDeviceFeed::AttachPad(std::string& error) {
  if (pad_) return true;
  // SDL drops pad input while none of the program's windows has focus, and on a virtual
  // display, or beside other windows, nothing may give it focus; a scripted pad plays anyway.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  padIndex_ = AttachVirtualGamePad(error);
  if (padIndex_ < 0) return false;
  pad_ = SDL_JoystickOpen(padIndex_);
  if (!pad_) {
    error = SDL_GetError();
    return false;
  }
  // Triggers rest at the bottom of their range.
  PadAxis(PadAxis::LeftTrigger, 0);
  PadAxis(PadAxis::RightTrigger, 0);
  return true;
}

void SdlDeviceFeed::PadButton(fs::PadButton button, bool down) {
  if (pad_) SDL_JoystickSetVirtualButton(pad_, static_cast<int>(button), down ? SDL_PRESSED : SDL_RELEASED);
}

void SdlDeviceFeed::PadAxis(fs::PadAxis axis, float value) {
  if (!pad_) return;
  const bool trigger = axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger;
  const bool vertical = axis == PadAxis::LeftY || axis == PadAxis::RightY;
  float raw = 0;
  if (trigger) {
    raw = SDL_JOYSTICK_AXIS_MIN + std::clamp(value, 0.f, 1.f) * (SDL_JOYSTICK_AXIS_MAX - SDL_JOYSTICK_AXIS_MIN);
  } else {
    raw = std::clamp(vertical ? -value : value, -1.f, 1.f) * SDL_JOYSTICK_AXIS_MAX;  // SDL's y points down
  }
  SDL_JoystickSetVirtualAxis(pad_, static_cast<int>(axis), static_cast<Sint16>(std::lround(raw)));
}

void SdlDeviceFeed::PadGyro(glm::vec3 rate) {
  if (!pad_) return;
  // SDL 2's virtual joysticks have no sensors, so the reading goes into the queue as the
  // sensor event a real pad's gyroscope sends.
  SDL_Event e{};
  e.type = SDL_CONTROLLERSENSORUPDATE;
  e.csensor.which = SDL_JoystickInstanceID(pad_);
  e.csensor.sensor = SDL_SENSOR_GYRO;
  e.csensor.data[0] = rate.x;
  e.csensor.data[1] = rate.y;
  e.csensor.data[2] = rate.z;
  e.csensor.timestamp_us = SDL_GetTicks64() * 1000;
  Push(e);
}

void SdlDeviceFeed::Touch(int fingerId, glm::vec2 normalised, InputSystem::TouchEvent event) {
  SDL_Event e{};
  e.type = event == InputSystem::TouchEvent::Down ? SDL_FINGERDOWN
           : event == InputSystem::TouchEvent::Move ? SDL_FINGERMOTION
                                                    : SDL_FINGERUP;
  e.tfinger.touchId = kScriptTouchDevice;
  e.tfinger.fingerId = fingerId;
  e.tfinger.x = normalised.x;
  e.tfinger.y = normalised.y;
  e.tfinger.pressure = event == InputSystem::TouchEvent::Up ? 0.f : 1.f;
  e.tfinger.windowID = windowId_;
  Push(e);
}

}  // namespace fs
