#pragma once
// The kit's standard chassis: an arcade car and a motorbike with rider, each an object with
// its rigid body, body collider and controller, its wheels set out. Scene prefabs add models
// and game components; tests and benchmarks drive them as they are.
//
// Units: metres; the object's origin is the centre of mass, about at the axles' height.
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace fs {

class CarController;
class MotorbikeController;
class Transform;

/// A 1200 kg rear-driven car, 1.8 m wide and 4.2 m long, at `position` facing `rotation`.
CarController& CreateCarRig(const std::string& name, glm::vec3 position,
                            glm::quat rotation = glm::quat(1, 0, 0, 0), Transform* parent = nullptr);
/// A 230 kg motorbike with its rider, 1.9 m long.
MotorbikeController& CreateMotorbikeRig(const std::string& name, glm::vec3 position,
                                        glm::quat rotation = glm::quat(1, 0, 0, 0), Transform* parent = nullptr);

}  // namespace fs
