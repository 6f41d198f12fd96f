/*
 * Forwards every static call to the InputSystem of the current runtime, which is looked up afresh
 * each time, so no pointer is kept across a change of runtime. Queries read through a const
 * pointer and answer with a neutral value when there is no system. The two commands fetch it
 * mutable and do nothing without one. Scripted() is stricter and ends the program, since its
 * callers get a reference to work on.
 */
#include "platform/input/Input.h"

#include <cstdio>
#include <cstdlib>

#include "platform/runtime/Runtime.h"

namespace fs {
namespace {

// Null when the runtime has no InputSystem, so callers test the result first. The const type
// limits them to reading; the calls that change the system fetch it themselves.
const InputSystem* Current() { return Runtime::Get().GetSystem<InputSystem>(); }

}  // namespace

float Input::GetAxis(std::string_view name, InputLayer layer) {
  const InputSystem* s = Current();
  return s ? s->GetAxis(name, layer) : 0.f;
}
float Input::GetAxisRaw(std::string_view name, InputLayer layer) {
  const InputSystem* s = Current();
  return s ? s->GetAxisRaw(name, layer) : 0.f;
}
bool Input::GetButton(std::string_view name) {
  const InputSystem* s = Current();
  return s && s->GetButton(name);
}
bool Input::GetButtonDown(std::string_view name) {
  const InputSystem* s = Current();
  return s && s->GetButtonDown(name);
}
bool Input::GetButtonUp(std::string_view name) {
  const InputSystem* s = Current();
  return s && s->GetButtonUp(name);
}

bool Input::GetKey(KeyCode key) {
  const InputSystem* s = Current();
  return s && s->GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
  const InputSystem* s = Current();
  return s && s->GetKeyDown(key);
}
bool Input::GetPadButtonDown(PadButton button) {
  const InputSystem* s = Current();
  return s && s->GetPadButtonDown(button);
}
bool Input::GetKeyUp(KeyCode key) {
  const InputSystem* s = Current();
  return s && s->GetKeyUp(key);
}

bool Input::GetMouseButton(int button) {
  const InputSystem* s = Current();
  return s && s->GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
  const InputSystem* s = Current();
  return s && s->GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
  const InputSystem* s = Current();
  return s && s->GetMouseButtonUp(button);
}
glm::vec2 Input::mousePosition() {
  const InputSystem* s = Current();
  return s ? s->mousePosition() : glm::vec2(0);
}
glm::vec2 Input::mouseDelta() {
  const InputSystem* s = Current();
  return s ? s->mouseDelta() : glm::vec2(0);
}
float Input::mouseScrollDelta() {
  const InputSystem* s = Current();
  return s ? s->mouseScrollDelta() : 0.f;
}

glm::vec3 Input::gyroRate() {
  const InputSystem* s = Current();
  return s ? s->gyroRate() : glm::vec3(0);
}

// The fallback is a real device value, so a caller can't tell a missing system from a player on
// touch.
InputDevice Input::lastDevice() {
  const InputSystem* s = Current();
  return s ? s->lastDevice() : InputDevice::Touch;
}
void Input::SetPointerCaptureWanted(bool wanted) {
  if (InputSystem* s = Runtime::Get().GetSystem<InputSystem>()) s->SetPointerCaptureWanted(wanted);
}
void Input::Rumble(float strength, float seconds) {
  if (InputSystem* s = Runtime::Get().GetSystem<InputSystem>()) s->Rumble(strength, seconds);
}
bool Input::pointerCaptured() {
  const InputSystem* s = Current();
  return s && s->pointerCaptured();
}

int Input::touchCount() {
  const InputSystem* s = Current();
  return s ? s->touchCount() : 0;
}
// The system also gives a default Touch for an index outside 0..touchCount()-1, so that count has
// to bound the loop.
Touch Input::GetTouch(int index) {
  const InputSystem* s = Current();
  return s ? s->GetTouch(index) : Touch{};
}

ScriptedInput& Input::Scripted() {
  InputSystem* s = Runtime::Get().GetSystem<InputSystem>();
  // A reference has no empty value to return, and abort() stops release builds too, which an
  // assert would not.
  if (!s) {
    std::fprintf(stderr, "fatal: Input::Scripted() needs an InputSystem; add one to the runtime first\n");
    std::abort();
  }
  return s->scripted();
}

}  // namespace fs
