#pragma once
// The rideable motorbike with its rider, drawn from primitives: frame, tank, seat, forks and
// handlebar, a head lamp and a brake light that lights with the brake, the exhaust, two
// turning wheels, and the rider in a helmet; on the vehicle kit's motorbike chassis, tagged
// "Bike" (a soldier it runs into dies). And the same bike parked, riderless, to board.
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace fs {

class MotorbikeController;
class RCC_CustomeBrakeLights;
class SceneObject;
class SwitchControllerDetection;
class VehicleControls;

struct BikeRig {
  MotorbikeController* bike = nullptr;
  RCC_CustomeBrakeLights* lights = nullptr;
  VehicleControls* controls = nullptr;
  /// The ridden bike's parking detector.
  SwitchControllerDetection* parking = nullptr;
};

BikeRig MakeMotorbike(const std::string& name, glm::vec3 position, glm::quat rotation = glm::quat(1, 0, 0, 0));
/// The bike standing parked with its boarding zone; its origin on the ground.
SceneObject& MakeParkedBike(glm::vec3 position, float yaw);

}  // namespace fs
