#include "platform/kits/vehicle/MotorbikeController.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace fs {

MotorbikeController::MotorbikeController() {
  // A bike turns tighter and brakes less than a car; its tyres' side force acts at the centre
  // of mass so that only the lean controller rolls it.
  maxSteerAngle = 28;
  highSpeedSteerAngle = 4;
  maxBrakeForce = 2600;
  handbrakeForce = 1200;
  suspension.rollInfluence = 0;
  suspension.grip = 1.4f;
  flippedTilt = 60;
  autoResetDelay = 2;
}

void MotorbikeController::Awake() {
  CarController::Awake();
  onReset.AddListener([this] { fallen_ = false; });
}

float MotorbikeController::lean() const {
  const glm::vec3 f = chassisForward();
  glm::vec3 right(f.z, 0, -f.x);  // horizontal right of the heading
  if (glm::length(right) < 1e-4f) return 0;
  right = glm::normalize(right);
  return glm::degrees(std::asin(std::clamp(glm::dot(chassisUp(), right), -1.0f, 1.0f)));
}

void MotorbikeController::Fall() { fallen_ = true; }

void MotorbikeController::OnCollisionEnter(const Collision& collision) {
  const Rigidbody* b = body();
  if (!b || fallen_) return;
  if (glm::length(collision.impulse) / b->mass() >= crashSpeed) Fall();
}

void MotorbikeController::Steady(float dt) {
  CarController::Steady(dt);
  fallen_ = fallen_ || tilt() > fallTilt;
  if (fallen_) return;
  // 1. The lean that balances the turn the bike is making (none at a stand).
  const glm::vec3 f = chassisForward();
  const float yawRate = glm::dot(spin(), glm::vec3(0, 1, 0));
  const float v = forwardSpeed();
  const float balance = glm::degrees(std::atan(v * yawRate / 9.81f));
  targetLean_ = std::clamp(balance, -maxLean, maxLean);
  // 2. A spring and damper on the roll about the bike's own forward axis. Positive spin about
  // forward rolls it to the left, hence the signs.
  const float rollRate = -glm::dot(spin(), f);
  const float error = glm::radians(targetLean_ - lean());
  const float accel = leanStiffness * error - leanDamping * rollRate;
  AddSpin(-f * accel * dt);
}

}  // namespace fs
