#pragma once
// A facility the runtime steps at its place in the frame (physics, navigation, animation,
// input, audio, rendering). Each hook is optional.
namespace fs {

class Scene;

class System {
 public:
  virtual ~System() = default;
  /// Frame step 1.
  virtual void PollInput() {}
  /// Frame step 2, after the FixedUpdate of every behaviour; `dt` is 0.02 s.
  virtual void FixedStep(float /*dt*/) {}
  /// Frame step 3, before Update (agents and movers that behaviours then read).
  virtual void PreUpdate(float /*dt*/) {}
  /// Frame step 5, before LateUpdate; `dt` is the scaled frame delta.
  virtual void Animate(float /*dt*/) {}
  /// Frame step 6.
  virtual void Render() {}
  /// A scene's builder has returned (its static geometry is known).
  virtual void OnSceneBuilt(Scene& /*scene*/) {}
  /// A scene's objects are about to be destroyed.
  virtual void OnSceneUnloading(Scene& /*scene*/) {}
};

}  // namespace fs
