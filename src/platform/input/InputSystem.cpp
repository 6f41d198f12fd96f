/*
 * Turns raw device events into the per-frame state of named inputs. PollInput runs the frame: the
 * devices and the scripted source feed the On... handlers, which only store raw state, and the
 * Get... queries later evaluate a name's bindings against it. The touch layer writes straight into
 * the named states, and its one-frame values last until the next poll. states_ runs parallel to
 * map_, so one index serves both. Edges come from comparing what is held now with prevHeld, helped
 * by the down and up flags for presses shorter than a frame.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/input/SdlInput.h"
#include "platform/log/Log.h"
#include "platform/object/Ref.h"
#include "platform/time/Time.h"

namespace fs {
namespace {

// Keeps the sign of the larger magnitude. A tie keeps `a`, so -0.5 against 0.5 gives -0.5 and the
// value seen first stands.
float MaxAbs(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

// Lands exactly on `to` once within a step, so a value never overshoots or jitters around 0. With
// a step of 0.05, 0.04 falls to 0 and not to -0.01.
float MoveTowards(float from, float to, float step) {
  if (std::fabs(to - from) <= step) return to;
  return from + (to > from ? step : -step);
}

// An analog binding counts as a held button past half way (a trigger pulled, a stick pushed).
constexpr float kPressPoint = 0.5f;

}  // namespace

// A repeated report of the same state makes no new edge. Both edges can be set in one frame: a
// quick tap leaves `held` false with `down` and `up` true until AgeFrame clears them.
void InputSystem::ButtonState::Set(bool h) {
  if (h == held) return;
  held = h;
  (h ? down : up) = true;
}

// map_ has to be declared before states_, since members initialise in declaration order and the
// size is read from map_. Without devices sdl_ stays null, which later code tests for.
InputSystem::InputSystem(bool useDevices, InputMap map) : map_(std::move(map)), states_(map_.size()) {
  if (!useDevices) return;
  sdl_ = std::make_unique<SdlInput>();
#if !defined(__ANDROID__)
  // Assigned directly rather than through NoteDevice, so this starting value raises no
  // onDeviceChanged and marks no device as used.
  lastDevice_ = InputDevice::KeyboardMouse;
#endif
}

// Defined here, where SdlInput is a complete type, as deleting it through sdl_ requires.
InputSystem::~InputSystem() = default;

// Replacing a known name keeps its index and its live state; a new name is appended, and the
// resize gives it a fresh state at the same index.
void InputSystem::AddInput(NamedInput input) {
  map_.Add(std::move(input));
  states_.resize(map_.size());
}

// ---- the frame -------------------------------------------------------------------------

void InputSystem::PollInput() {
  // 1. Remember what each named input held at the end of last frame, for its edges.
  for (size_t i = 0; i < states_.size(); ++i) states_[i].prevHeld = Held(static_cast<int>(i));
  // 2. Age last frame's edges, motion and finished touches.
  AgeFrame();
  // 3. The pointer taken or given back as the game last asked. The motion of the poll that
  //    switches is dropped: it was pointing before, or it is the jump of the cursor the switch
  //    itself may cause, and neither is a look.
  const bool switching = captureWanted_ != captured_;
  if (switching) {
    captured_ = captureWanted_;
    if (sdl_) sdl_->SetPointerCaptured(captured_);
  }
  // 4. The devices, then the scripted source, through the same event calls.
  if (sdl_) sdl_->Pump(*this);
  scripted_.Apply(*this);
  // Only the motion is dropped; button and wheel events of the same poll still count.
  if (switching) mouseDelta_ = glm::vec2(0);
  // 5. Ease the digital axes toward what is held.
  SmoothAxes(Time::UnscaledDeltaTime());
}

// Has to run after prevHeld is taken, because Held still reads last frame's wheel_ and frameAxis,
// and before new events arrive, whose edges it would wipe. Held buttons, pad axes and the mouse
// position carry over.
void InputSystem::AgeFrame() {
  auto age = [](auto& buttons) {
    for (ButtonState& b : buttons) b.down = b.up = false;
  };
  age(keys_);
  age(mouseButtons_);
  // A press the UI took is released to the named inputs once the button was let go.
  for (size_t i = 0; i < mouseCaptured_.size(); ++i) mouseCaptured_[i] = mouseCaptured_[i] && mouseButtons_[i].held;
  age(padButtons_);
  mouseDelta_ = glm::vec2(0);
  wheel_ = 0;
  // Only the one-frame touch values expire here; touchAxes and touchHeld stay until their source
  // clears them.
  for (NamedState& s : states_) {
    s.frameAxis = 0;
    s.touchDown = s.touchUp = false;
  }
  std::erase_if(touches_, [](const TouchRecord& r) {
    return r.touch.phase == TouchPhase::Ended || r.touch.phase == TouchPhase::Canceled;
  });
  // A tap that starts and ends within one poll shows as Began in that frame, takes its pending end
  // phase here in the next, and is erased in the one after.
  for (TouchRecord& r : touches_) {
    r.touch.deltaPosition = glm::vec2(0);
    r.touch.phase = r.endPending ? r.pendingPhase : TouchPhase::Stationary;
    r.endPending = false;
  }
}

void InputSystem::SmoothAxes(float dt) {
  for (size_t i = 0; i < states_.size(); ++i) {
    const NamedInput& n = map_.at(static_cast<int>(i));
    NamedState& s = states_[i];
    const float target = DigitalTarget(n);
    if (target == 0) {
      s.smoothed = MoveTowards(s.smoothed, 0, n.gravity * dt);
      continue;
    }
    // With `snap`, going from 0.8 toward -1 restarts at 0, so at sensitivity 3 and dt 1/60 this
    // frame gives -0.05. Without it the value would slide down through 0.75.
    if (n.snap && s.smoothed != 0 && (target > 0) != (s.smoothed > 0)) s.smoothed = 0;
    s.smoothed = MoveTowards(s.smoothed, target, n.sensitivity * dt);
  }
}

// ---- evaluation ------------------------------------------------------------------------

const InputSystem::ButtonState& InputSystem::MouseState(int button) const {
  // An out-of-range button reads as a shared state that is never pressed, so callers can use the
  // reference without checking.
  static const ButtonState none;
  if (button < 0 || button >= kMouseButtonCount) return none;
  return mouseButtons_[static_cast<size_t>(button)];
}

// The mouse as named inputs see it: a button the UI has taken reads as untouched, edges included.
const InputSystem::ButtonState& InputSystem::MappedMouseState(int button) const {
  static const ButtonState none;
  const bool captured = button >= 0 && button < kMouseButtonCount && mouseCaptured_[static_cast<size_t>(button)];
  return captured ? none : MouseState(button);
}

void InputSystem::CaptureMouseButton(int button) {
  if (button < 0 || button >= kMouseButtonCount) return;
  const ButtonState& state = mouseButtons_[static_cast<size_t>(button)];
  // `down` covers a click already let go within this poll. The capture outlasts the release by one
  // frame, because AgeFrame tests `held` before the release arrives, so the up edge stays hidden
  // as well.
  if (state.held || state.down) mouseCaptured_[static_cast<size_t>(button)] = true;
}

// Either direction counts as held, so with A and D both down "Horizontal" is a held button
// although its digital axis is 0.
bool InputSystem::BindingHeld(const InputBinding& b) const {
  switch (b.source) {
    case InputBinding::Source::Keys:
      return KeyState(static_cast<KeyCode>(b.positive)).held ||
             (b.negative >= 0 && KeyState(static_cast<KeyCode>(b.negative)).held);
    case InputBinding::Source::MouseButton:
      return MappedMouseState(b.positive).held;
    case InputBinding::Source::PadButtons:
      return PadState(b.positive).held || (b.negative >= 0 && PadState(b.negative).held);
    case InputBinding::Source::PadStick:
      // Tests the raw axis, so neither dead zone, response exponent nor `scale` moves the press
      // point.
      return std::fabs(padAxes_[static_cast<size_t>(b.positive)]) >= kPressPoint;
    case InputBinding::Source::WheelStep:
      // Equal signs give a positive product: a wheel at -2 holds a binding of scale -1, and a
      // still wheel holds none.
      return wheel_ * b.scale > 0;
    case InputBinding::Source::MouseMotion:
      return false;
  }
  return false;
}

bool InputSystem::BindingEdge(const InputBinding& b, bool down) const {
  auto edge = [down](const ButtonState& s) { return down ? s.down : s.up; };
  switch (b.source) {
    case InputBinding::Source::Keys:
      return edge(KeyState(static_cast<KeyCode>(b.positive))) ||
             (b.negative >= 0 && edge(KeyState(static_cast<KeyCode>(b.negative))));
    case InputBinding::Source::MouseButton:
      return edge(MappedMouseState(b.positive));
    case InputBinding::Source::PadButtons:
      return edge(PadState(b.positive)) || (b.negative >= 0 && edge(PadState(b.negative)));
    // Analog and wheel bindings store no edges; GetButtonDown and GetButtonUp find theirs by
    // comparing Held with prevHeld.
    default:
      return false;
  }
}

float InputSystem::DigitalTarget(const NamedInput& n) const {
  float value = 0;
  for (const InputBinding& b : n.bindings) {
    switch (b.source) {
      case InputBinding::Source::Keys:
        value += (KeyState(static_cast<KeyCode>(b.positive)).held ? 1.f : 0.f) -
                 (b.negative >= 0 && KeyState(static_cast<KeyCode>(b.negative)).held ? 1.f : 0.f);
        break;
      case InputBinding::Source::MouseButton:
        value += MappedMouseState(b.positive).held ? 1.f : 0.f;
        break;
      case InputBinding::Source::PadButtons:
        value += (PadState(b.positive).held ? 1.f : 0.f) - (b.negative >= 0 && PadState(b.negative).held ? 1.f : 0.f);
        break;
      default:
        break;
    }
  }
  // Bindings add up before the clamp: D and RightArrow make 2, cut to 1, while D and A cancel to
  // 0.
  return std::clamp(value, -1.f, 1.f);
}

float InputSystem::AnalogValue(const NamedInput& n) const {
  float value = 0;
  for (const InputBinding& b : n.bindings) {
    switch (b.source) {
      case InputBinding::Source::MouseMotion: {
        const auto axis = static_cast<MouseAxis>(b.positive);
        // A free pointer points; only a held one looks.
        if (axis != MouseAxis::Wheel && !captured_) break;
        // Mouse y grows downward, so it is negated to make upward motion positive, as on the
        // sticks: 20 pixels up at scale 0.1 gives 2.
        const float raw = axis == MouseAxis::X ? mouseDelta_.x : axis == MouseAxis::Y ? -mouseDelta_.y : wheel_;
        value = MaxAbs(value, raw * b.scale);
        break;
      }
      case InputBinding::Source::PadStick: {
        const auto axis = static_cast<PadAxis>(b.positive);
        float raw = padAxes_[static_cast<size_t>(axis)];
        const bool stick = axis != PadAxis::LeftTrigger && axis != PadAxis::RightTrigger;
        // A negative stickDeadZone_ means no override, and triggers keep the named input's own.
        // Values past the zone aren't rescaled, so 0.2 against 0.19 still reads 0.2.
        const float deadZone = stick && stickDeadZone_ >= 0 ? stickDeadZone_ : n.deadZone;
        if (std::fabs(raw) < deadZone) break;
        // The curve works on the magnitude and the sign is put back, since pow of a negative base
        // with a fractional exponent is NaN. With exponent 2, -0.5 becomes -0.25.
        if (stick && stickExponent_ != 1) raw = std::copysign(std::pow(std::fabs(raw), stickExponent_), raw);
        value = MaxAbs(value, raw * b.scale);
        break;
      }
      default:
        break;
    }
  }
  return value;
}

// A held on-screen button counts as +1, but on a tie the axis value stands, so an axis at -1 stays
// -1.
float InputSystem::TouchValue(const NamedState& s) const {
  float value = s.frameAxis;
  for (const auto& [source, v] : s.touchAxes) value = MaxAbs(value, v);
  if (!s.touchHeld.empty()) value = MaxAbs(value, 1.f);
  return value;
}

bool InputSystem::Held(int index) const {
  const NamedState& s = states_[static_cast<size_t>(index)];
  if (std::fabs(TouchValue(s)) >= kPressPoint) return true;
  for (const InputBinding& b : map_.at(index).bindings) {
    if (BindingHeld(b)) return true;
  }
  return false;
}

int InputSystem::Lookup(std::string_view name) const {
  const int i = map_.Find(name);
  // emplace succeeds only the first time, so a name polled every frame is logged once.
  if (i < 0 && reportedUnknown_.emplace(name).second) {
    Log::Tracef("Input: no input named '{}' in the input map", name);
  }
  return i;
}

float InputSystem::GetAxis(std::string_view name, InputLayer layer) const {
  const int i = Lookup(name);
  if (i < 0) return 0;
  const NamedState& s = states_[static_cast<size_t>(i)];
  // Only the digital part is eased. On the first 1/60 s frame of a key press at sensitivity 3 this
  // gives 0.05, where GetAxisRaw gives 1 at once.
  const float devices = MaxAbs(s.smoothed, AnalogValue(map_.at(i)));
  if (layer == InputLayer::Devices) return devices;
  if (layer == InputLayer::Touch) return TouchValue(s);
  return MaxAbs(devices, TouchValue(s));
}

float InputSystem::GetAxisRaw(std::string_view name, InputLayer layer) const {
  const int i = Lookup(name);
  if (i < 0) return 0;
  const NamedInput& n = map_.at(i);
  const NamedState& s = states_[static_cast<size_t>(i)];
  const float devices = MaxAbs(DigitalTarget(n), AnalogValue(n));
  if (layer == InputLayer::Devices) return devices;
  if (layer == InputLayer::Touch) return TouchValue(s);
  return MaxAbs(devices, TouchValue(s));
}

bool InputSystem::GetButton(std::string_view name) const {
  const int i = Lookup(name);
  return i >= 0 && Held(i);
}

bool InputSystem::AnyEdge(int index, bool down) const {
  const NamedState& s = states_[static_cast<size_t>(index)];
  if (down ? s.touchDown : s.touchUp) return true;
  return std::ranges::any_of(map_.at(index).bindings, [&](const InputBinding& b) { return BindingEdge(b, down); });
}

bool InputSystem::GetButtonDown(std::string_view name) const {
  const int i = Lookup(name);
  // An input already held last frame can't go down again, so pressing a second binding while the
  // first is held fires nothing.
  if (i < 0 || states_[static_cast<size_t>(i)].prevHeld) return false;
  // Held now, or pressed and let go within the frame.
  return Held(i) || AnyEdge(i, true);
}

bool InputSystem::GetButtonUp(std::string_view name) const {
  const int i = Lookup(name);
  if (i < 0 || Held(i)) return false;
  // A tap within one frame leaves prevHeld false, so it takes both edges to prove it; such a tap
  // reports down and up in the same frame.
  return states_[static_cast<size_t>(i)].prevHeld || (AnyEdge(i, true) && AnyEdge(i, false));
}

Touch InputSystem::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) return {};
  return touches_[static_cast<size_t>(index)].touch;
}

// ---- device events ---------------------------------------------------------------------

void InputSystem::OnKey(KeyCode key, bool down) {
  if (key == KeyCode::None || key == KeyCode::Count) return;
  keys_[static_cast<size_t>(key)].Set(down);
}

void InputSystem::OnMouseButton(int button, bool down) {
  if (button < 0 || button >= kMouseButtonCount) return;
  mouseButtons_[static_cast<size_t>(button)].Set(down);
}

// Several motions can arrive in one poll: their deltas add up, while the last position wins.
void InputSystem::OnMouseMotion(glm::vec2 position, glm::vec2 delta) {
  mousePosition_ = position;
  mouseDelta_ += delta;
}

void InputSystem::OnWheel(float steps) { wheel_ += steps; }

// The used bit is set even when the device is unchanged. lastDevice_ is updated before the event,
// so listeners that query it see the new device.
void InputSystem::NoteDevice(InputDevice device) {
  devicesUsed_ |= 1u << static_cast<unsigned>(device);
  if (device == lastDevice_) return;
  lastDevice_ = device;
  onDeviceChanged.Invoke(device);
}

void InputSystem::OnPadButton(PadButton button, bool down) {
  if (button == PadButton::Count) return;
  padButtons_[static_cast<size_t>(button)].Set(down);
}

void InputSystem::OnPadAxis(PadAxis axis, float value) {
  if (axis == PadAxis::Count) return;
  padAxes_[static_cast<size_t>(axis)] = std::clamp(value, -1.f, 1.f);
}

void InputSystem::OnTouch(int fingerId, glm::vec2 position, TouchEvent event) {
  auto it = std::ranges::find_if(touches_, [fingerId](const TouchRecord& r) { return r.touch.fingerId == fingerId; });
  if (it == touches_.end()) {
    // Only a Down starts a touch; moves and ends of an unknown finger are ignored.
    if (event != TouchEvent::Down) return;
    TouchRecord r;
    r.touch.fingerId = fingerId;
    r.touch.position = position;
    touches_.push_back(r);
    return;
  }
  Touch& t = it->touch;
  // Has to precede the position update. Moves from 10 to 14 to 20 in one frame add 4 and 6, giving
  // 10.
  t.deltaPosition += position - t.position;
  t.position = position;
  switch (event) {
    case TouchEvent::Down:
    case TouchEvent::Move:
      if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
      break;
    case TouchEvent::Up:
    case TouchEvent::Cancel: {
      const TouchPhase end = event == TouchEvent::Up ? TouchPhase::Ended : TouchPhase::Canceled;
      // Every finger is seen as Began on some frame, however quick the tap.
      if (t.phase == TouchPhase::Began) {
        it->endPending = true;
        it->pendingPhase = end;
      } else {
        t.phase = end;
      }
      break;
    }
  }
}

void InputSystem::Rumble(float strength, float seconds) {
  // Written as !(x > 0) so that NaN is turned away along with zero and negative values.
  if (lastDevice_ != InputDevice::GamePad || !(strength > 0) || !(seconds > 0)) return;
  // Recorded even without SDL, so a headless run can still tell that a rumble was asked for.
  lastRumble_ = {std::min(strength, 1.0f), seconds};
  ++rumbleCount_;
  if (sdl_) sdl_->Rumble(lastRumble_.strength, lastRumble_.seconds);
}

glm::vec3 InputSystem::gyroRate() const {
  switch (lastDevice_) {
    case InputDevice::GamePad: return padGyro_;
    case InputDevice::Touch: return deviceGyro_;
    case InputDevice::KeyboardMouse: break;
  }
  return glm::vec3(0);
}

// Goes through Set and OnTouch rather than wiping the state, so held controls raise their up edges
// and touches end as Canceled. OnTouch never adds or removes a record on Cancel, which keeps the
// loop over touches_ valid.
void InputSystem::ReleaseAll() {
  padGyro_ = deviceGyro_ = glm::vec3(0);
  for (ButtonState& k : keys_) k.Set(false);
  for (ButtonState& b : mouseButtons_) b.Set(false);
  for (ButtonState& b : padButtons_) b.Set(false);
  padAxes_.fill(0);
  for (TouchRecord& r : touches_) OnTouch(r.touch.fingerId, r.touch.position, TouchEvent::Cancel);
}

// ---- the touch layer -------------------------------------------------------------------

uint64_t InputSystem::SourceKey(const Object& source) {
  const Handle h = source.handle();
  // The generation fills the upper half, so an object reusing an index gets another key:
  // generation 2, index 5 gives 0x200000005.
  return (uint64_t(h.generation) << 32) | h.index;
}

void InputSystem::SetTouchAxis(uint64_t source, std::string_view name, float value) {
  const int i = Lookup(name);
  if (i < 0) return;
  auto& axes = states_[static_cast<size_t>(i)].touchAxes;
  auto it = std::ranges::find_if(axes, [source](const auto& e) { return e.first == source; });
  // Zero removes the entry, so the list holds only sources that are pushing, at most one entry
  // each.
  if (value == 0) {
    if (it != axes.end()) axes.erase(it);
  } else if (it == axes.end()) {
    axes.emplace_back(source, value);
  } else {
    it->second = value;
  }
}

void InputSystem::AddTouchAxisForFrame(std::string_view name, float value) {
  const int i = Lookup(name);
  // Calls within a frame add up, unlike the largest-wins rule elsewhere: 0.25 and 0.5 make 0.75,
  // which also passes the press point.
  if (i >= 0) states_[static_cast<size_t>(i)].frameAxis += value;
}

void InputSystem::SetTouchButton(uint64_t source, std::string_view name, bool held) {
  const int i = Lookup(name);
  if (i < 0) return;
  NamedState& s = states_[static_cast<size_t>(i)];
  // Edges belong to the whole set of sources: only the first to press sets touchDown and only the
  // last to let go sets touchUp. Repeating a call for the same source changes nothing.
  const bool was = !s.touchHeld.empty();
  const auto it = std::ranges::find(s.touchHeld, source);
  if (held && it == s.touchHeld.end()) s.touchHeld.push_back(source);
  if (!held && it != s.touchHeld.end()) s.touchHeld.erase(it);
  const bool now = !s.touchHeld.empty();
  if (now && !was) s.touchDown = true;
  if (was && !now) s.touchUp = true;
}

}  // namespace fs
