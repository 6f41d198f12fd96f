#pragma once
// The drawn wheels of a vehicle: each model is put where its raycast wheel is and turned as
// it steers and spins. Disabled, the wheels stand still where they are.
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Transform;
class WheeledVehicle;

class WheelModels final : public Behaviour {
 public:
  /// The vehicle; its own object's when unset.
  Ref<WheeledVehicle> vehicle;
  /// One model per wheel, in the vehicle's wheel order (an empty slot draws nothing).
  std::vector<Ref<Transform>> wheels;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace fs
