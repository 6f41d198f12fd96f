/*
 * Each request becomes a small operation in a queue, and Apply runs the queue against the input
 * system in the order of the calls. Taps put their press in the current queue and their release in
 * the deferred one, which runs an Apply later. The held lists are separate bookkeeping: they
 * change at the call itself, before the operation has run, and exist so that ReleaseAll knows what
 * to let go of.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>

#include "platform/input/InputSystem.h"

namespace fs {
namespace {

// Keeps one entry per item, so holding the same key twice still needs only one release.
template <class T>
void Remember(std::vector<T>& held, const T& item) {
  if (std::ranges::find(held, item) == held.end()) held.push_back(item);
}
template <class T>
void Forget(std::vector<T>& held, const T& item) {
  std::erase(held, item);
}

constexpr uint64_t kSource = InputSystem::kScriptedSource;

}  // namespace

void ScriptedInput::HoldButton(std::string name) {
  Remember(heldButtons_, name);
  pending_.push_back([name](InputSystem& in) { in.SetTouchButton(kSource, name, true); });
}

void ScriptedInput::ReleaseButton(std::string name) {
  Forget(heldButtons_, name);
  pending_.push_back([name](InputSystem& in) { in.SetTouchButton(kSource, name, false); });
}

// Not entered in the held list, because the release is already queued.
void ScriptedInput::TapButton(std::string name) {
  pending_.push_back([name](InputSystem& in) { in.SetTouchButton(kSource, name, true); });
  deferred_.push_back([name](InputSystem& in) { in.SetTouchButton(kSource, name, false); });
}

void ScriptedInput::SetAxis(std::string name, float value) {
  // Zero counts as letting go, so ReleaseAll has nothing left to do for this axis.
  if (value == 0) {
    Forget(heldAxes_, name);
  } else {
    Remember(heldAxes_, name);
  }
  pending_.push_back([name, value](InputSystem& in) { in.SetTouchAxis(kSource, name, value); });
}

void ScriptedInput::SetAxisForFrame(std::string name, float value) {
  pending_.push_back([name, value](InputSystem& in) { in.AddTouchAxisForFrame(name, value); });
}

void ScriptedInput::ClearAxis(std::string name) { SetAxis(std::move(name), 0); }

void ScriptedInput::HoldKey(KeyCode key) {
  Remember(heldKeys_, key);
  pending_.push_back([key](InputSystem& in) { in.OnKey(key, true); });
}

void ScriptedInput::ReleaseKey(KeyCode key) {
  Forget(heldKeys_, key);
  pending_.push_back([key](InputSystem& in) { in.OnKey(key, false); });
}

void ScriptedInput::TapKey(KeyCode key) {
  pending_.push_back([key](InputSystem& in) { in.OnKey(key, true); });
  deferred_.push_back([key](InputSystem& in) { in.OnKey(key, false); });
}

void ScriptedInput::HoldMouseButton(int button) {
  Remember(heldMouseButtons_, button);
  pending_.push_back([button](InputSystem& in) { in.OnMouseButton(button, true); });
}

void ScriptedInput::ReleaseMouseButton(int button) {
  Forget(heldMouseButtons_, button);
  pending_.push_back([button](InputSystem& in) { in.OnMouseButton(button, false); });
}

void ScriptedInput::MoveMouse(glm::vec2 pixels) {
  // The motion is worked out when the operation runs, so it counts from wherever earlier
  // operations left the pointer. From (100, 50) to (130, 40) it is (30, -10).
  pending_.push_back([pixels](InputSystem& in) { in.OnMouseMotion(pixels, pixels - in.mousePosition()); });
}

void ScriptedInput::MoveMouseBy(glm::vec2 delta) {
  pending_.push_back([delta](InputSystem& in) { in.OnMouseMotion(in.mousePosition() + delta, delta); });
}

void ScriptedInput::SetPadButton(PadButton button, bool held) {
  if (held) Remember(heldPadButtons_, button);
  else Forget(heldPadButtons_, button);
  pending_.push_back([=](InputSystem& in) { in.OnPadButton(button, held); });
}

void ScriptedInput::SetPadAxis(PadAxis axis, float value) {
  if (value != 0) Remember(heldPadAxes_, axis);
  else Forget(heldPadAxes_, axis);
  pending_.push_back([=](InputSystem& in) { in.OnPadAxis(axis, value); });
}

void ScriptedInput::SetPadGyro(glm::vec3 rate) {
  // One flag is enough, since a new rate replaces the old one; any nonzero component counts as
  // turning.
  gyroTurning_ = rate != glm::vec3(0);
  pending_.push_back([=](InputSystem& in) { in.OnPadGyro(rate); });
}

void ScriptedInput::Scroll(float steps) {
  pending_.push_back([steps](InputSystem& in) { in.OnWheel(steps); });
}

void ScriptedInput::BeginTouch(int fingerId, glm::vec2 pixels) {
  Remember(heldTouches_, fingerId);
  pending_.push_back([=](InputSystem& in) { in.OnTouch(fingerId, pixels, InputSystem::TouchEvent::Down); });
}

void ScriptedInput::MoveTouch(int fingerId, glm::vec2 pixels) {
  pending_.push_back([=](InputSystem& in) { in.OnTouch(fingerId, pixels, InputSystem::TouchEvent::Move); });
}

void ScriptedInput::EndTouch(int fingerId) {
  Forget(heldTouches_, fingerId);
  // The finger is looked up when the operation runs, so it lifts where earlier moves in the queue
  // left it. If no current touch has this id, nothing is sent.
  pending_.push_back([=](InputSystem& in) {
    for (int i = 0; i < in.touchCount(); ++i) {
      const Touch t = in.GetTouch(i);
      if (t.fingerId == fingerId) in.OnTouch(fingerId, t.position, InputSystem::TouchEvent::Up);
    }
  });
}

void ScriptedInput::Tap(int fingerId, glm::vec2 pixels) {
  pending_.push_back([=](InputSystem& in) { in.OnTouch(fingerId, pixels, InputSystem::TouchEvent::Down); });
  deferred_.push_back([=](InputSystem& in) { in.OnTouch(fingerId, pixels, InputSystem::TouchEvent::Up); });
}

void ScriptedInput::ReleaseAll() {
  // Each loop walks a copy, because the release calls erase from the held list itself. The
  // releases are only queued here and take effect at the next Apply.
  for (std::string name : std::vector(heldButtons_)) ReleaseButton(std::move(name));
  for (std::string name : std::vector(heldAxes_)) ClearAxis(std::move(name));
  for (KeyCode key : std::vector(heldKeys_)) ReleaseKey(key);
  for (int button : std::vector(heldMouseButtons_)) ReleaseMouseButton(button);
  for (int finger : std::vector(heldTouches_)) EndTouch(finger);
  for (PadButton button : std::vector(heldPadButtons_)) SetPadButton(button, false);
  for (PadAxis axis : std::vector(heldPadAxes_)) SetPadAxis(axis, 0);
  if (gyroTurning_) SetPadGyro(glm::vec3(0));
}

void ScriptedInput::Apply(InputSystem& input) {
  // The queue is taken out before it runs, so anything an operation causes to be queued waits for
  // the next Apply instead of changing the list being walked. Deferred releases move to the front
  // of that next queue: tapping a key again after this Apply gives release, then press.
  auto now = std::move(pending_);
  pending_ = std::move(deferred_);
  // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
  deferred_.clear();
  for (const Op& op : now) op(input);
}

}  // namespace fs
