#include "platform/kits/vehicle/CarController.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Rigidbody.h"

namespace fs {
namespace {

/// Pedals lighter than this count as released.
constexpr float kPressed = 0.05f;
/// Slower than this (metres per second) the car counts as at a stand for the pedals.
constexpr float kStandSpeed = 0.5f;

}  // namespace

float CarController::SteerLockAt(float speed) const {
  const float fade = steerFadeSpeed > 0 ? std::clamp(std::abs(speed) / steerFadeSpeed, 0.0f, 1.0f) : 1.0f;
  return maxSteerAngle + (highSpeedSteerAngle - maxSteerAngle) * fade;
}

void CarController::Drive(float dt, std::vector<WheelCommand>& commands) {
  const float throttle = std::clamp(input.throttle, 0.0f, 1.0f);
  const float brake = std::clamp(input.brake, 0.0f, 1.0f);
  const float handbrake = std::clamp(input.handbrake, 0.0f, 1.0f);
  const float steer = std::clamp(input.steer, -1.0f, 1.0f);
  const float v = forwardSpeed();

  // 1. Pedals: which one drives and which one brakes.
  if (!reversing_ && brake > kPressed && throttle <= kPressed && v < kStandSpeed) reversing_ = true;
  if (reversing_ && throttle > kPressed && v > -kStandSpeed) reversing_ = false;
  drivePedal_ = reversing_ ? (throttle > kPressed ? 0.0f : brake) : throttle;
  brakeInput_ = reversing_ ? throttle : brake;
  if (reversing_ && v < -maxReverseSpeed) drivePedal_ = 0;

  // 2. Engine torque through the gearbox, shared by the driven wheels.
  int driven = 0;
  float radius = 0;
  int handbraked = 0;
  for (const WheelSetup& w : wheels) {
    driven += w.driven ? 1 : 0;
    handbraked += w.handbraked ? 1 : 0;
    if (w.driven) radius += w.radius;
  }
  radius = driven > 0 ? radius / driven : 0.35f;
  const float torque = drivetrain.Step(v / radius, drivePedal_, reversing_, dt);

  // 3. Steering: the lock narrows with speed and the wheels turn toward it at a set rate.
  const float target = steer * SteerLockAt(v);
  const float turn = steerRate * dt;
  steerAngle_ += std::clamp(target - steerAngle_, -turn, turn);

  const int n = wheelCount();
  for (int i = 0; i < n; ++i) {
    const WheelSetup& w = wheels[i];
    WheelCommand& c = commands[i];
    if (w.driven) c.driveForce = torque / w.radius / driven;
    c.brakeForce = brakeInput_ * maxBrakeForce / n;
    // Coasting slows through the brake channel; with a pedal down it would cancel the drive.
    if (drivePedal_ <= kPressed) c.brakeForce += rollingResistance / n + (w.driven ? engineBraking / driven : 0.0f);
    if (w.handbraked && handbrake > 0) {
      c.brakeForce += handbrake * handbrakeForce / handbraked;
      c.gripScale = 1 + (handbrakeGrip - 1) * handbrake;
    }
    if (w.steered) c.steerAngle = glm::radians(steerAngle_);
  }
}

void CarController::Steady(float dt) {
  // Drag against the motion and downforce along the chassis' down, both growing with speed
  // squared: the car tops out, and holds the road better the faster it goes.
  const Rigidbody* b = body();
  if (!b) return;
  const glm::vec3 v = b->velocity();
  const float s = glm::length(v);
  if (s < 1e-3f) return;
  const float perKilogram = dt / b->mass();
  AddVelocity(-v / s * dragCoefficient * s * s * perKilogram);
  if (groundedWheels() > 0) AddVelocity(-chassisUp() * downforceCoefficient * s * s * perKilogram);
}

float CarController::HoldStrength() const {
  if (input.handbrake > kPressed || brakeInput_ > kPressed) return suspension.grip;
  if (drivePedal_ > kPressed) return 0;
  return WheeledVehicle::HoldStrength();
}

}  // namespace fs
