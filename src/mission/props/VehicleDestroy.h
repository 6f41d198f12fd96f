#pragma once
// The first target vehicle: its destruction during play sets `isVehicle1Destroyed` of the
// mission controller and runs the vehicle rule.
#include "platform/object/Behaviour.h"

namespace fs {

class VehicleDestroy : public Behaviour {
 public:
  void OnDestroy() override;
};

}  // namespace fs
