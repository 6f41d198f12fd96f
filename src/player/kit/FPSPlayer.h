#pragma once
// The player's body in the first-person kit: hit points, damage and death.
#include "platform/object/Behaviour.h"

namespace fs {

class FPSPlayer : public Behaviour {
 public:
  /// Current and full hit points.
  float hitPoints = 100;
  float maximumHitPoints = 100;

  /// Takes `damage` hit points; the body dies once they fall below 1.
  void ApplyDamage(float damage);
  /// The body has died (its mission's failure has been started).
  bool dead() const { return dead_; }

  /// Whether the body's rigid body is kinematic: it rides a moving start point instead of
  /// being pushed by the simulation.
  bool isKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic) { kinematic_ = kinematic; }

 private:
  void Die();
  bool dead_ = false;
  bool kinematic_ = false;
};

}  // namespace fs
