#pragma once
// A driven vehicle on raycast wheels: the engine through an automatic gearbox on the driven
// wheels, foot brake on every wheel, handbrake on the handbraked ones, steering that narrows
// with speed, air drag and downforce. The game sets `input` (plain floats, from any input
// kind); the brake lights read `brakeInput()`.
//
// Pedals: the throttle drives forward; the brake slows a car rolling forward and, once it is
// at a stand, reverses it; while reversing the throttle is the brake. Pressing both brakes.
//
// Units: metres, seconds, metres per second, newtons, kilograms; angles in degrees where a
// field says so.
#include "platform/kits/vehicle/Drivetrain.h"
#include "platform/kits/vehicle/WheeledVehicle.h"

namespace fs {

class CarController : public WheeledVehicle {
 public:
  Drivetrain drivetrain;
  /// Newtons of the foot brake on all wheels together at full pedal.
  float maxBrakeForce = 11000;
  /// Newtons of the handbrake on the handbraked wheels together.
  float handbrakeForce = 7000;
  /// Grip of the handbraked wheels while it is pulled fully, as a share of their usual grip
  /// (below 1 the tail slides out, as an arcade handbrake turn wants).
  float handbrakeGrip = 0.55f;
  /// Steering lock at a stand and at `steerFadeSpeed` and above, degrees.
  float maxSteerAngle = 34;
  float highSpeedSteerAngle = 6;
  /// Metres per second over which the lock narrows from the first to the second.
  float steerFadeSpeed = 28;
  /// Degrees per second the steered wheels turn toward where the input points them.
  float steerRate = 150;
  /// Highest speed backing up, metres per second.
  float maxReverseSpeed = 8;
  /// Slowing with no pedal pressed, newtons on all wheels together: the tyres' rolling
  /// resistance and the engine's braking on the driven wheels.
  float rollingResistance = 250;
  float engineBraking = 900;
  /// Air drag and downforce, newtons per (metre per second) squared.
  float dragCoefficient = 0.42f;
  float downforceCoefficient = 2.0f;

  /// The foot brake as applied this step, 0..1 (what the brake lights show): the brake pedal
  /// while rolling forward, the throttle while braking a reversing car.
  float brakeInput() const { return brakeInput_; }
  /// True once the car at a stand took the brake as reverse, until the throttle is pressed.
  bool reversing() const { return reversing_; }
  /// 1 to the number of gears, -1 in reverse.
  int gear() const { return drivetrain.gear(); }
  /// Engine speed, rpm.
  float engineRpm() const { return drivetrain.rpm(); }
  /// The steering lock at `speed` metres per second, degrees.
  float SteerLockAt(float speed) const;
  /// The steered wheels' angle now, degrees (positive to the right).
  float steerAngle() const { return steerAngle_; }

 protected:
  void Drive(float dt, std::vector<WheelCommand>& commands) override;
  void Steady(float dt) override;
  float HoldStrength() const override;

 private:
  float brakeInput_ = 0;
  float drivePedal_ = 0;
  bool reversing_ = false;
  float steerAngle_ = 0;
};

}  // namespace fs
