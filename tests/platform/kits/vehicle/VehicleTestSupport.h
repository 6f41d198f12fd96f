#pragma once
// A runtime with a physics world and a flat ground, and the driving helpers the vehicle
// kit's tests share.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/kits/vehicle/CarController.h"
#include "platform/kits/vehicle/MotorbikeController.h"
#include "platform/kits/vehicle/VehicleRigs.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"
#include "support/RuntimeTest.h"

namespace fs::test {

class VehicleTest : public RuntimeTest {
 protected:
  static constexpr float kKmh = 1 / 3.6f;  // metres per second in one km/h

  VehicleTest() : world(runtime().AddSystem(std::make_unique<PhysicsWorld>())) {}

  /// A static box of `size` metres centred at `position`, turned by `euler` degrees.
  BoxCollider& Box(const std::string& name, glm::vec3 position, glm::vec3 size, glm::vec3 euler = glm::vec3(0)) {
    SceneObject& o = CreateObject(name);
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles(euler);
    return o.AddComponent<BoxCollider>(size);
  }
  /// Flat ground, its top at y = 0.
  void Ground(float size = 2000) { Box("ground", {0, -0.5f, 0}, {size, 1, size}); }

  /// Runs fixed-clock frames for `seconds`, calling `each` (if any) before every frame; stops
  /// early when `each` returns false.
  void Drive(double seconds, const std::function<bool()>& each) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) {
      if (each && !each()) return;
      StepFrames(1);
    }
  }
  /// Full throttle until `speed` metres per second forward, counting the `seconds` it took;
  /// false if it is not reached within 20 s.
  static bool Reach(WheeledVehicle& v, float speed, double& seconds);
  /// The throttle that holds `speed` metres per second, as a driver's foot would.
  static float HoldSpeed(const WheeledVehicle& v, float speed);

  PhysicsWorld& world;
};

}  // namespace fs::test
