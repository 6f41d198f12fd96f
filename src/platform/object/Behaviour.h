#pragma once
// A scripted component: the runtime calls its lifecycle hooks (see runtime/Runtime.h for the
// order of one frame), and it owns the routines and delayed calls it starts.
#include <functional>
#include <string>

#include "platform/object/Component.h"
#include "platform/routine/Routine.h"

namespace fs {

class Collider;
struct Collision;

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  /// Enabling runs `OnEnable`, disabling `OnDisable`, when the object is active. Routines keep
  /// running on a disabled behaviour; deactivating its object stops them.
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Lifecycle hooks, called by the runtime only.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}

  /// Starts a routine: it runs at once up to its first wait. Refused (empty handle, log line)
  /// when the object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  /// Starts a routine under a name that `StopRoutine(name)` and `IsRoutineRunning(name)` find.
  RoutineHandle StartRoutine(std::string name, Routine routine);
  void StopRoutine(RoutineHandle handle);
  /// Stops every running routine of this behaviour started under `name`.
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;

  /// Calls `call` once after `delaySeconds` of scaled time.
  void Invoke(std::string name, float delaySeconds, std::function<void()> call);
  /// Calls `call` after `delaySeconds`, then every `rateSeconds` (scaled time), until cancelled.
  void InvokeRepeating(std::string name, float delaySeconds, float rateSeconds,
                       std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

 private:
  friend class Runtime;
  friend class SceneObject;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
  size_t slot_ = 0;  // index in the runtime's behaviour list
};

}  // namespace fs
