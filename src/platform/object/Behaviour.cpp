/*
 * Switches a behaviour on and off and forwards its routines and timed calls to the runtime's one
 * routine scheduler. The scheduler is handed the behaviour itself as owner, so names are looked up
 * together with it. Enable and disable hooks run through the runtime, and only for an awoken,
 * undestroyed behaviour on an active object.
 */
#include "platform/object/Behaviour.h"

#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"

namespace fs {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before the hooks run, so a hook that calls isActiveAndEnabled sees the new state, and
  // one that sets the same value again returns above.
  enabled_ = enabled;
  if (!awoken_ || destroyed_ || !gameObject().activeInHierarchy()) return;
  Runtime& rt = Runtime::Get();
  if (enabled) {
    rt.RunEnable(*this);
  } else {
    rt.RunDisable(*this);
  }
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && awoken_ && !destroyed_ && gameObject().activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) { return StartRoutine(std::string(), std::move(routine)); }

RoutineHandle Behaviour::StartRoutine(std::string name, Routine routine) {
  // enabled_ is not tested: a disabled behaviour on an active object can still start routines.
  if (!gameObject().activeInHierarchy() || destroyed_) {
    Log::Tracef("routine {} not started: object {} is inactive", name, gameObject().name());
    return {};
  }
  return Runtime::Get().routines().Start(*this, std::move(name), std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) { Runtime::Get().routines().Stop(handle); }
void Behaviour::StopRoutine(std::string_view name) { Runtime::Get().routines().StopNamed(*this, name); }
void Behaviour::StopAllRoutines() { Runtime::Get().routines().StopAll(*this); }
bool Behaviour::IsRoutineRunning(std::string_view name) const {
  return Runtime::Get().routines().IsNamedRunning(*this, name);
}

void Behaviour::Invoke(std::string name, float delay, std::function<void()> call) {
  Runtime::Get().routines().Schedule(*this, std::move(name), delay, 0, std::move(call));
}
void Behaviour::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> call) {
  // Invoke passes rate 0 for its single call, so a repeating call must have a rate above 0.
  if (rate <= 0) {
    Log::Tracef("InvokeRepeating {}: the rate must be positive", name);
    return;
  }
  Runtime::Get().routines().Schedule(*this, std::move(name), delay, rate, std::move(call));
}
void Behaviour::CancelInvoke(std::string_view name) { Runtime::Get().routines().Cancel(*this, name); }
void Behaviour::CancelInvoke() { Runtime::Get().routines().CancelAll(*this); }
bool Behaviour::IsInvoking(std::string_view name) const {
  return Runtime::Get().routines().IsScheduled(*this, name);
}

}  // namespace fs
