#pragma once
// The senses of a soldier riding on a vehicle: off, he hears nothing and has no target, his
// behaviour, damage and weapon stop; on, he guards where he stands, hears far and has his
// target in sight. Ranges as the riding soldiers of an enemy jeep have them.
#include "vehicles/RiderSenses.h"

namespace fs {

class SoldierRiderSenses final : public RiderSenses {
 public:
  void SensesOff() override;
  void SensesOn() override;
};

}  // namespace fs
