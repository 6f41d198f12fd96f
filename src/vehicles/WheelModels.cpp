/*
 * Copies the pose of each simulated wheel to its model in LateUpdate, after the frame's Update
 * calls.
 */
#include "vehicles/WheelModels.h"

#include <algorithm>

#include "platform/kits/vehicle/WheeledVehicle.h"
#include "platform/object/SceneObject.h"

namespace fs {

void WheelModels::Start() {
  if (!vehicle) vehicle = GetComponent<WheeledVehicle>();
}

void WheelModels::LateUpdate() {
  if (!vehicle) return;
  // The shorter list sets the bound: four wheels and two models move two.
  const int count = std::min(vehicle->wheelCount(), static_cast<int>(wheels.size()));
  for (int i = 0; i < count; ++i) {
    if (wheels[i]) wheels[i]->SetPositionAndRotation(vehicle->WheelPosition(i), vehicle->WheelRotation(i));
  }
}

}  // namespace fs
