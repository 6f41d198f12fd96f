#pragma once
// The input facility: the state of keyboard, mouse, game pads and touches, the map of named
// inputs, and the touch layer through which on-screen controls and scripted input report.
//
// Frame step 1 (`PollInput`): last frame's edges are aged, then, when the system owns the
// devices, SDL's events are pumped (a quit request ends the main loop), then scripted input is
// applied, then the digital axes are smoothed. Systems polled after this one in the same step
// (the UI, with its on-screen controls) may still write to the touch layer; readers see it all
// from Update on. Headless the system never touches SDL: only scripted input arrives.
//
// Game code reads this through the `Input` facade (Input.h).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>

#include "platform/event/Event.h"
#include "platform/input/InputMap.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/Touch.h"
#include "platform/runtime/System.h"

union SDL_Event;

namespace fs {

class Object;
class SdlInput;

/// Which sources a named axis is read from: everything, the devices alone (keyboard, mouse,
/// game pads), or the touch layer alone (on-screen joystick and look pad, scripted axes).
enum class InputLayer { All, Devices, Touch };

/// The kind of device the player's hand was last on. The on-screen controls belong to touch
/// and follow it; scripted input (tests, the playtester) never changes it.
enum class InputDevice { KeyboardMouse, GamePad, Touch };

class InputSystem final : public System {
 public:
  /// With `useDevices` the system opens SDL's event and game-controller subsystems and pumps
  /// SDL's event queue every frame (there must be no other pump); without, input is scripted.
  explicit InputSystem(bool useDevices, InputMap map = InputMap::Default());
  ~InputSystem() override;

  void PollInput() override;

  const InputMap& map() const { return map_; }
  /// Adds a named input to the map (or rebinds one).
  void AddInput(NamedInput input);
  ScriptedInput& scripted() { return scripted_; }
  bool usesDevices() const { return sdl_ != nullptr; }
  /// Every SDL event pumped, in order, for the other facilities that need them (the window,
  /// the UI renderer).
  Event<const SDL_Event&> onPlatformEvent;

  // ---- the pointer ---------------------------------------------------------------------
  /// Whether the game wants the pointer held: hidden, kept in the window and its motion
  /// unbounded (a first-person view turning). Applied at the next input poll; with a window
  /// through SDL's relative mouse mode, headless at once.
  void SetPointerCaptureWanted(bool wanted) { captureWanted_ = wanted; }
  bool pointerCaptureWanted() const { return captureWanted_; }
  /// The pointer is held now. While it is, mouse motion turns the "Mouse X"/"Mouse Y" axes and
  /// the UI does not see the mouse; while it is free it points at the UI and its motion is no
  /// look, so moving toward a screen button does not also turn the view.
  bool pointerCaptured() const { return captured_; }

  /// The device last used (a key or mouse button pressed, the mouse moved, a pad button
  /// pressed or a stick pushed, a finger down or moving). A desktop starts on the keyboard and
  /// mouse, a phone and a headless run on touch.
  InputDevice lastDevice() const { return lastDevice_; }
  /// The device feed noting a hand on a device.
  void NoteDevice(InputDevice device);
  /// Whether a hand was noted on `device` at any time of the run (the start's guess is none).
  bool deviceUsed(InputDevice device) const { return (devicesUsed_ >> static_cast<unsigned>(device)) & 1u; }
  /// The player moved to another device; told during the pump, before the UI sees this
  /// frame's pointers, so a control that comes back for a touch takes that very touch.
  Event<InputDevice> onDeviceChanged;

  // ---- reading -------------------------------------------------------------------------
  /// Smoothed value of a named input, -1..1 for buttons and sticks (mouse motion is not
  /// clamped). An unknown name reads 0 and is logged once.
  float GetAxis(std::string_view name, InputLayer layer = InputLayer::All) const;
  /// The same without smoothing: digital bindings give -1, 0 or +1.
  float GetAxisRaw(std::string_view name, InputLayer layer = InputLayer::All) const;
  bool GetButton(std::string_view name) const;
  /// True on the one frame the named input became held (also for a press and release that
  /// both fell within one frame).
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;
  bool HasInput(std::string_view name) const { return map_.Find(name) >= 0; }

  bool GetKey(KeyCode key) const { return KeyState(key).held; }
  bool GetKeyDown(KeyCode key) const { return KeyState(key).down; }
  bool GetKeyUp(KeyCode key) const { return KeyState(key).up; }
  bool GetMouseButton(int button) const { return MouseState(button).held; }
  bool GetMouseButtonDown(int button) const { return MouseState(button).down; }
  bool GetMouseButtonUp(int button) const { return MouseState(button).up; }
  /// Window pixels, origin top left, y down.
  glm::vec2 mousePosition() const { return mousePosition_; }
  /// Motion of this frame in pixels (y down, as the position).
  glm::vec2 mouseDelta() const { return mouseDelta_; }
  /// Wheel steps of this frame, positive away from the user.
  float mouseScrollDelta() const { return wheel_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  /// The touch at `index` (0 .. touchCount-1); a default Touch when out of range.
  Touch GetTouch(int index) const;
  float padAxis(PadAxis axis) const { return padAxes_[static_cast<size_t>(axis)]; }
  /// The player's feel of the sticks (not the triggers): below `deadZone` a stick reads 0 (in
  /// place of each named input's own dead zone; negative keeps those), and past it its value is
  /// raised to `exponent` (1 as it is; 2 gives fine aim near the middle and full speed at the rim).
  void SetStickResponse(float deadZone, float exponent) {
    stickDeadZone_ = deadZone;
    stickExponent_ = exponent;
  }
  bool GetPadButton(PadButton button) const { return PadState(static_cast<int>(button)).held; }

  /// The turn rate of the gyroscope in the player's hands, radians a second about the axes of
  /// a pad held level in front of the player (x to its right: positive tips its far edge up;
  /// y up: positive turns it left; z toward the player: positive tips it to the left, SDL's
  /// own convention): the pad's while a pad is the device in use, the phone's own while touch
  /// is, and 0 for the keyboard and mouse or a device without one. The latest reading holds
  /// until the next (a sensor reports while it turns and when it comes to rest).
  glm::vec3 gyroRate() const;
  /// True on the one frame the pad button went down.
  bool GetPadButtonDown(PadButton button) const { return PadState(static_cast<int>(button)).down; }

  // ---- feedback to the player's hands --------------------------------------------------
  /// A rumble asked of the pad: `strength` 0..1 for `seconds`.
  struct RumbleRequest {
    float strength = 0;
    float seconds = 0;
  };
  /// Shakes the pad in use (the last one a hand was on) at `strength` (0..1) for `seconds`,
  /// while a pad is the device in use; nothing for the keyboard and mouse or touch. A new
  /// rumble takes the place of one still running.
  void Rumble(float strength, float seconds);
  /// The rumbles asked for while a pad was in use, and the last of them, headless as well as
  /// windowed (what a test checks).
  int rumbleCount() const { return rumbleCount_; }
  RumbleRequest lastRumble() const { return lastRumble_; }

  // ---- device events: SDL and the scripted source feed these ----------------------------
  enum class TouchEvent { Down, Move, Up, Cancel };
  void OnKey(KeyCode key, bool down);
  void OnMouseButton(int button, bool down);
  void OnMouseMotion(glm::vec2 position, glm::vec2 delta);
  void OnWheel(float steps);
  void OnPadButton(PadButton button, bool down);
  void OnPadAxis(PadAxis axis, float value);
  void OnTouch(int fingerId, glm::vec2 position, TouchEvent event);
  /// A reading of a pad's gyroscope, or of the device's own, in the axes of `gyroRate`.
  void OnPadGyro(glm::vec3 rate) { padGyro_ = rate; }
  void OnDeviceGyro(glm::vec3 rate) { deviceGyro_ = rate; }
  /// Lets go of every key, mouse button and touch, and rests the gyroscopes (the window lost
  /// focus).
  void ReleaseAll();
  /// The UI took this press of a mouse button (a click on an on-screen control): until the
  /// button is let go, the named inputs bound to it read it as up, so a click on a screen
  /// button is not also a trigger pull. The button's own state (`GetMouseButton`) is kept.
  void CaptureMouseButton(int button);

  // ---- the touch layer: on-screen controls and scripted named input ---------------------
  /// A value a source holds on a named axis until it sets another (0 lets go).
  void SetTouchAxis(uint64_t source, std::string_view name, float value);
  /// Adds to a named axis for this frame only (look-pad motion).
  void AddTouchAxisForFrame(std::string_view name, float value);
  /// A source holding or letting go of a named button.
  void SetTouchButton(uint64_t source, std::string_view name, bool held);
  /// The source key of a component or object that writes to the touch layer.
  static uint64_t SourceKey(const Object& source);
  static constexpr uint64_t kScriptedSource = 0;

 private:
  struct ButtonState {
    bool held = false;
    bool down = false;  // became held this frame
    bool up = false;    // was let go this frame
    void Set(bool h);
  };
  struct NamedState {
    float smoothed = 0;  // digital bindings after gravity and sensitivity
    bool prevHeld = false;
    float frameAxis = 0;
    std::vector<std::pair<uint64_t, float>> touchAxes;
    std::vector<uint64_t> touchHeld;
    bool touchDown = false;  // the touch layer began holding it this frame
    bool touchUp = false;    // ... or stopped
  };
  struct TouchRecord {
    Touch touch;
    bool endPending = false;  // lifted on the frame it began: ends on the next
    TouchPhase pendingPhase = TouchPhase::Ended;
  };

  const ButtonState& KeyState(KeyCode key) const { return keys_[static_cast<size_t>(key)]; }
  const ButtonState& MouseState(int button) const;
  /// The button's state as the named inputs see it: nothing while the UI holds the press.
  const ButtonState& MappedMouseState(int button) const;
  const ButtonState& PadState(int button) const { return padButtons_[static_cast<size_t>(button)]; }
  int Lookup(std::string_view name) const;
  void AgeFrame();
  void SmoothAxes(float dt);
  bool BindingHeld(const InputBinding& b) const;
  bool BindingEdge(const InputBinding& b, bool down) const;
  float DigitalTarget(const NamedInput& n) const;
  float AnalogValue(const NamedInput& n) const;
  float TouchValue(const NamedState& s) const;
  bool Held(int index) const;
  /// Whether a bound control or the touch layer went down (or up) this frame.
  bool AnyEdge(int index, bool down) const;

  InputMap map_;
  std::vector<NamedState> states_;
  ScriptedInput scripted_;
  std::unique_ptr<SdlInput> sdl_;

  std::array<ButtonState, static_cast<size_t>(KeyCode::Count)> keys_{};
  std::array<ButtonState, kMouseButtonCount> mouseButtons_{};
  std::array<bool, kMouseButtonCount> mouseCaptured_{};
  std::array<ButtonState, static_cast<size_t>(PadButton::Count)> padButtons_{};
  std::array<float, static_cast<size_t>(PadAxis::Count)> padAxes_{};
  glm::vec2 mousePosition_{0};
  glm::vec2 mouseDelta_{0};
  float wheel_ = 0;
  glm::vec3 padGyro_{0};
  glm::vec3 deviceGyro_{0};
  std::vector<TouchRecord> touches_;
  float stickDeadZone_ = -1;
  float stickExponent_ = 1;
  int rumbleCount_ = 0;
  RumbleRequest lastRumble_;
  bool captureWanted_ = false;
  bool captured_ = false;
  InputDevice lastDevice_ = InputDevice::Touch;
  unsigned devicesUsed_ = 0;  // a bit per InputDevice
  mutable std::unordered_set<std::string> reportedUnknown_;
};

}  // namespace fs
