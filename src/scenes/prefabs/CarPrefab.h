#pragma once
// The drivable car, drawn from primitives: a red saloon with its cabin and windows, head
// lamps, brake lights that light with the brake, an exhaust, four turning wheels and two
// rocket pods on the roof; on the vehicle kit's car chassis. And the same car parked, to board.
//
//   root (CarController, WheelModels, RCC_CustomeBrakeLights, VehicleControls)
//     "Body" "Cabin" "Windscreen" "RearWindow" "SideWindow L/R" "HeadLamp L/R" "Exhaust"
//     "BrakeLight L/R"       the brake lights
//     "LauncherMount L/R"    the rocket pods; their "Muzzle" is where a rocket leaves
//     "Wheel FL/FR/RL/RR"
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace fs {

class CarController;
class RCC_CustomeBrakeLights;
class SceneObject;
class Transform;
class VehicleControls;

/// The roof pods' rockets: a shot every this many seconds while fire is held, no magazine
/// (belt-fed), each with the hand-held launcher's strength.
constexpr float kCarRocketInterval = 0.5f;
constexpr float kCarRocketDamage = 300;
constexpr float kCarRocketPush = 15;

struct CarRig {
  CarController* car = nullptr;
  RCC_CustomeBrakeLights* lights = nullptr;
  VehicleControls* controls = nullptr;
  /// The pods' muzzles, where the mounted launchers go.
  std::vector<Transform*> launcherMounts;
};

CarRig MakeCar(const std::string& name, glm::vec3 position, glm::quat rotation = glm::quat(1, 0, 0, 0));
/// The car standing parked with its boarding zone; its origin on the ground.
SceneObject& MakeParkedCar(glm::vec3 position, float yaw);

}  // namespace fs
