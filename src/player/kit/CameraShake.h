#pragma once
// The view's shake on blasts near the player and on heavy hits: each adds "trauma" (0..1)
// that wears off; the drawn view turns and shifts by the square of it, times the player's
// `CameraShake` setting (0: never). Only the camera's drawn view moves (`Camera::shakeAngles`),
// so the aim ray, taken from the camera's transform, never does. The motion is a sum of sines
// of game time, not the seeded random generator, so a shake changes nothing else in a run.
#include <glm/glm.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Camera;

class CameraShake : public Behaviour {
 public:
  /// The player's camera's shake, while there is one.
  static inline Ref<CameraShake> instance;

  /// Turn of the view at full trauma, degrees (pitch and yaw; roll half of it), and its shift,
  /// metres.
  float maxAngle = 5;
  float maxShift = 0.08f;
  /// Trauma that wears off a second.
  float recovery = 1.2f;

  /// A blast of `radius` metres at `centre` (world): full trauma at the centre, falling off
  /// linearly to none at `kReachPerRadius` radii (at least `kMinReach` metres) from the camera;
  /// the pad in use rumbles as much (`pad_rumble`).
  static void Blast(glm::vec3 centre, float radius);
  /// A hit of `amount` hit points on the player: from `kHeavyHit` on it shakes, more the harder;
  /// the pad in use rumbles at any hit, more the harder.
  static void HeavyHit(float amount);
  static constexpr float kReachPerRadius = 4, kMinReach = 15, kHeavyHit = 20;

  /// Adds to the trauma (held to 1).
  void AddTrauma(float amount);
  float trauma() const { return trauma_; }

  void Awake() override;
  void OnDestroy() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  Ref<Camera> camera_;
  float trauma_ = 0;
};

}  // namespace fs
