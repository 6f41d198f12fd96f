#pragma once
// The checkpoints of a bike or car level, passed in order. Only the next gate is lit and shown
// on the minimap; the rider passes it by coming within `passRadius` of its centre in whatever
// he rides (or on foot), which chimes, puts that gate out and lights the one after.
#include <vector>

#include <glm/glm.hpp>

#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class CheckpointCourse final : public Behaviour {
 public:
  /// The course of the running level, if it has one.
  static inline Ref<CheckpointCourse> instance;

  /// The gates in the order they are to be passed.
  std::vector<Ref<SceneObject>> gates;
  /// The bay the ride ends in, on the levels that park; else empty.
  Ref<SceneObject> parkingBay;
  /// What the rider can be in: the first of these that is active is where he is.
  std::vector<Ref<SceneObject>> riders;
  /// Metres, on the ground, from a gate's centre.
  float passRadius = 7;
  /// A gate was passed; its index.
  Event<int> onPassed;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  int Passed() const { return passed_; }
  int Total() const { return static_cast<int>(gates.size()); }
  /// The gate to pass next, or nullptr once every gate is behind.
  SceneObject* NextGate() const;

 private:
  void Light();
  int passed_ = 0;
};

}  // namespace fs
