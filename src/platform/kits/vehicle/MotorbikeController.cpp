#include "platform/kits/vehicle/MotorbikeController.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace fs {

MotorbikeController::MotorbikeController() {
  // A bike turns tighter and brakes less than a car; its tyres' side force acts at the centre
  // of mass so that only the lean controller rolls it.
  maxSteerAngle = 24;
  highSpeedSteerAngle = 3;
  steerFadeSpeed = 22;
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

void MotorbikeController::Fall() {
  if (fallen_) return;
  fallen_ = true;
  // Tip it the way it leans (to the right from upright), so that a bike balanced on its
  // wheels does not stay standing once nothing holds it.
  Rigidbody* b = body();
  if (!b) return;
  const float side = lean() < 0 ? -1.0f : 1.0f;
  b->SetAngularVelocity(b->angularVelocity() - chassisForward() * side * 1.5f);
}

void MotorbikeController::OnCollisionEnter(const Collision& collision) {
  const Rigidbody* b = body();
  if (!b || fallen_) return;
  if (glm::length(collision.impulse) / b->mass() >= crashSpeed) Fall();
}

void MotorbikeController::Steady(float dt) {
  CarController::Steady(dt);
  fallen_ = fallen_ || tilt() > fallTilt;
  if (fallen_) return;
  const glm::vec3 f = chassisForward();
  const glm::vec3 up(0, 1, 0);
  const float v = forwardSpeed();
  // 1. On its wheels, the bike turns as its front wheel points (within the tyres' grip). Left
  // to the raycast tyres, a leaning bike would turn by its lean instead: the wheel rays tilt
  // with the body, so the drive pushes beside the centre of mass and twists it.
  if (groundedWheels() == wheelCount()) {
    float yaw = v * std::tan(glm::radians(steerAngle())) / wheelbase();
    if (std::abs(v) > 1) yaw = std::clamp(yaw, -suspension.grip * 9.81f / std::abs(v), suspension.grip * 9.81f / std::abs(v));
    AddSpin(up * (yaw - glm::dot(spin(), up)));
  }
  // 2. The lean that balances the turn the bike is making (none at a stand).
  const float yawRate = glm::dot(spin(), up);
  const float balance = glm::degrees(std::atan(v * yawRate / 9.81f));
  targetLean_ = std::clamp(balance, -maxLean, maxLean);
  // 3. The roll rate about the bike's own forward axis that closes on the target, in place of
  // whatever the wheels' pushes left. Positive spin about forward rolls it to the left.
  const float rate = std::clamp(leanRate * (targetLean_ - lean()), -maxRollRate, maxRollRate);
  const float wanted = -glm::radians(rate);
  AddSpin(f * (wanted - glm::dot(spin(), f)));
}

}  // namespace fs
