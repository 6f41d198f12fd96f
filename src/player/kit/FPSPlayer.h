#pragma once
// The player's body in the first-person kit: hit points, damage and death. Its object carries
// the body's rigid body and capsule.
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

 private:
  void Die();
  bool dead_ = false;
};

}  // namespace fs
