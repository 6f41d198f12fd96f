#pragma once
// A soldier riding on a vehicle as the vehicle sees him: his senses can be turned off while he
// rides (he neither hears, sees nor shoots) and on again when he gets down to fight. The scene
// builder puts an implementation on each rider that reaches his behaviour, damage and weapon.
#include "platform/object/Component.h"

namespace fs {

class RiderSenses : public Component {
 public:
  /// Passive: no hearing, no target, behaviour, damage and weapon off.
  virtual void SensesOff() = 0;
  /// Fighting: guarding where he stands, hearing far, his target in sight.
  virtual void SensesOn() = 0;
};

}  // namespace fs
