#pragma once
// The vehicle side of a scene where the player boards vehicles: the rideable bike and the
// drivable car (inactive until boarded) with their chase cameras, the touch controls shown
// while riding, the boarding and get-off buttons, the parking fill, and the switcher holding
// the three controller sets. The scene builder adds the parked vehicles and connects the
// parking's hand-back.
#include <glm/glm.hpp>

#include "scenes/prefabs/CarPrefab.h"
#include "scenes/prefabs/MotorbikePrefab.h"

namespace fs {

class ControllerSwitchingLogic;
class Minimap;
class SceneObject;
class VehicleCamera;
struct PlayerRig;

struct VehicleRigSet {
  ControllerSwitchingLogic* switcher = nullptr;
  VehicleCamera* bikeCamera = nullptr;
  /// The car's camera (the level controller's `rcc_Camera`).
  VehicleCamera* carCamera = nullptr;
  /// The vehicles' touch controls and the car's fire button.
  SceneObject* controls = nullptr;
  SceneObject* fireButton = nullptr;
  /// The radial parking fill.
  SceneObject* parkingImage = nullptr;
  /// The rigs' parts, for the scene's own wiring.
  BikeRig bikeRig;
  CarRig carRig;
};

/// Builds the set for the on-foot `player`, the vehicles standing at `bikeAt` and `carAt`.
/// `minimap` may be null.
VehicleRigSet MakeVehicleRigSet(const PlayerRig& player, Minimap* minimap, glm::vec3 bikeAt, glm::vec3 carAt);

}  // namespace fs
