#pragma once
// Parts the vehicle prefabs share: a drawn wheel that turns with its raycast wheel, the
// brake-light look, and the parked stand-in a player walks up to and boards.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Material.h"

namespace fs {

class CarController;
class RCC_CustomeBrakeLights;
class SceneObject;
class Transform;
class WheeledVehicle;
enum class ControllerType;

struct VehicleLook {
  /// The drawn wheels, in the vehicle's wheel order, and the brake-light meshes.
  std::vector<Transform*> wheels;
  std::vector<SceneObject*> brakeLights;
};

/// A wheel of `radius` and `width` metres: a pivot at `position` (the axle along its X) with
/// the tyre, the hub and a spoke that shows it turning.
Transform& MakeWheelModel(Transform& parent, std::string name, glm::vec3 position, float radius, float width);
/// The four wheels of the kit's car chassis (front left, front right, rear left, rear right)
/// into `look`, `width` metres wide.
void MakeCarWheels(Transform& root, float width, VehicleLook& look);
/// Metres from the car chassis' origin down to its wheels' centres at rest, and their radius.
inline constexpr float kCarWheelDrop = 0.2f, kCarWheelRadius = 0.34f;
/// The names of the look's wheel pivots, which carry the model's wheels of the same names.
std::vector<std::string> WheelNames(const VehicleLook& look);
/// Makes the vehicle's drawn wheels follow its raycast wheels.
void FollowWheels(WheeledVehicle& vehicle, const VehicleLook& look);
/// A red lamp at the back, dark until the brake lights it.
SceneObject& MakeBrakeLight(Transform& parent, std::string name, glm::vec3 position, glm::vec3 size);
Material BrakeLightOn();
Material BrakeLightOff();
/// The component that lights the look's brake lights with the vehicle's brake.
RCC_CustomeBrakeLights& AddBrakeLights(CarController& vehicle, const VehicleLook& look);

/// Turns a drawn vehicle into a parked one to board: a solid box of `size` metres centred at
/// `centre` (local), and a trigger reaching `reach` metres beyond it in which the on-foot player
/// gets its boarding button.
void MakeParked(SceneObject& vehicle, ControllerType type, glm::vec3 size, glm::vec3 centre, float reach = 1.5f);

}  // namespace fs
