/*
 * Assembles drivable vehicles in code. A shared helper makes the object with its box collider and
 * rigid body, then each public function adds a controller and fills its wheel list, front wheels
 * first. The controller does nothing in a physics step while that list is empty, so the wheels can
 * follow the component.
 */
#include "platform/kits/vehicle/VehicleRigs.h"

#include "platform/kits/vehicle/MotorbikeController.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"

namespace fs {
namespace {

SceneObject& Chassis(const std::string& name, glm::vec3 position, glm::quat rotation, Transform* parent,
                     glm::vec3 size, glm::vec3 center, float mass) {
  SceneObject& o = CreateObject(name, parent);
  o.transform().SetPositionAndRotation(position, rotation);
  // The box sits above the origin so that the centre of mass stays low, as an arcade car's
  // must to take hard turns without tipping.
  o.AddComponent<BoxCollider>(size);
  o.GetComponent<BoxCollider>()->SetCenter(center);
  o.AddComponent<Rigidbody>(mass).SetAngularDrag(0.2f);
  return o;
}

}  // namespace

CarController& CreateCarRig(const std::string& name, glm::vec3 position, glm::quat rotation, Transform* parent) {
  SceneObject& o = Chassis(name, position, rotation, parent, {1.8f, 0.8f, 4.2f}, {0, 0.45f, 0}, 1200);
  auto& car = o.AddComponent<CarController>();
  constexpr float kTrack = 0.78f;
  // Left wheel first, then right, so indices 0 and 1 are the front pair and 2 and 3 the rear.
  for (const float side : {-kTrack, kTrack}) {
    car.wheels.push_back({.mount = {side, 0.1f, 1.35f}, .radius = 0.34f, .steered = true});
  }
  for (const float side : {-kTrack, kTrack}) {
    car.wheels.push_back({.mount = {side, 0.1f, -1.3f}, .radius = 0.34f, .driven = true, .handbraked = true});
  }
  return car;
}

MotorbikeController& CreateMotorbikeRig(const std::string& name, glm::vec3 position, glm::quat rotation,
                                        Transform* parent) {
  SceneObject& o = Chassis(name, position, rotation, parent, {0.4f, 0.9f, 1.9f}, {0, 0.45f, 0}, 230);
  auto& bike = o.AddComponent<MotorbikeController>();
  // Stiffer than the car's: the short wheelbase would otherwise squat and dive far.
  bike.suspension.stiffness = 50;
  // Stiffness and damping are copied when the raycast vehicle is bound, so set them before the
  // first physics step; grip is refreshed every step.
  bike.suspension.compressionDamping = 4.5f;
  bike.suspension.reboundDamping = 5.5f;
  EngineSetup& e = bike.drivetrain.setup;
  e.peakTorque = 60;
  e.idleRpm = 1200;
  e.redlineRpm = 10000;
  e.upshiftRpm = 8800;
  e.downshiftRpm = 4000;
  e.launchRpm = 4500;
  // Shifting up from first at 8800 rpm lands at 8800 * 2.1 / 3.0 = 6160, well above the downshift
  // speed, so the gearbox doesn't hunt.
  e.gearRatios = {3.0f, 2.1f, 1.6f, 1.3f, 1.1f};
  e.finalDrive = 3.0f;
  // The mounts lie 1.5 m apart, the wheelbase that sets how sharply a steering angle turns the
  // bike.
  bike.wheels.push_back({.mount = {0, 0.1f, 0.75f}, .radius = 0.32f, .steered = true});
  bike.wheels.push_back({.mount = {0, 0.1f, -0.75f}, .radius = 0.32f, .driven = true, .handbraked = true});
  return bike;
}

}  // namespace fs
