#pragma once
// An engine with a torque curve and an automatic gearbox: from how fast the driven wheels turn
// and how far the throttle is pressed, the torque they get. Plain maths, no physics.
//
// Units: newton metres, revolutions per minute (rpm), radians per second for the wheels,
// seconds.
#include <vector>

#include <glm/glm.hpp>

namespace fs {

struct EngineSetup {
  /// Newton metres at the top of the torque curve.
  float peakTorque = 260;
  /// Rpm the engine never drops below, and where the rev limiter cuts the drive.
  float idleRpm = 900;
  float redlineRpm = 6500;
  /// Share of `peakTorque` (0..1) over engine speed given as a share of `redlineRpm` (0..1):
  /// (speed share, torque share) pairs in ascending speed, straight lines between.
  std::vector<glm::vec2> torqueCurve{{0.0f, 0.6f}, {0.3f, 0.85f}, {0.6f, 1.0f}, {0.85f, 0.95f}, {1.0f, 0.8f}};
  /// Forward gears, first to last, and reverse; each multiplied by `finalDrive`.
  std::vector<float> gearRatios{3.3f, 2.1f, 1.5f, 1.15f, 0.92f};
  float reverseRatio = 3.2f;
  float finalDrive = 3.4f;
  /// Share of the engine's torque that reaches the wheels (0..1).
  float efficiency = 0.85f;
  /// The gearbox shifts up above and down below these engine speeds, rpm.
  float upshiftRpm = 5600;
  float downshiftRpm = 2600;
  /// Seconds without drive while a gear changes.
  float shiftSeconds = 0.2f;
  /// Rpm the engine revs to at full throttle before the wheels turn (the clutch slipping).
  float launchRpm = 3000;
};

class Drivetrain {
 public:
  EngineSetup setup;

  /// Share of peak torque at `rpm`, from the curve (0 at and above the redline).
  float TorqueShare(float rpm) const;
  /// Advances the gearbox by `dt` seconds and returns the torque on the driven wheels
  /// together, newton metres (negative in reverse). `wheelSpin` is how fast they turn, radians
  /// per second (its sign is ignored); `throttle` 0..1; `reverse` selects reverse.
  float Step(float wheelSpin, float throttle, bool reverse, float dt);

  /// 1 to the number of gears forward, -1 in reverse.
  int gear() const { return gear_; }
  bool shifting() const { return shiftLeft_ > 0; }
  /// Engine speed after the last step, rpm (for the engine sound).
  float rpm() const { return rpm_; }

 private:
  float Ratio() const;

  int gear_ = 1;
  float rpm_ = 0;
  float shiftLeft_ = 0;
};

}  // namespace fs
