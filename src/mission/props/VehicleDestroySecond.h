#pragma once
// The second target vehicle: its destruction during play takes down the arrows that point at
// it, sets `isVehicle2Destroyed` of the mission controller and runs the vehicle rule.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class SceneObject;

class VehicleDestroySecond : public Behaviour {
 public:
  /// Pointers to the vehicle, shrunk away and hidden when it goes.
  Ref<SceneObject> arrow1;
  Ref<SceneObject> arrow2;
  Ref<SceneObject> arrow3;

  void OnDestroy() override;
};

}  // namespace fs
