#pragma once
// A motorbike: the car controller's engine, brakes and steering on two wheels in line, held up
// by a lean controller that sets the roll itself (a rider balancing, not a pendulum left to
// the solver). Riding, it leans into a turn by the angle that balances it
// (tan(lean) = speed * turn rate / g, within `maxLean`); at a stand it is held upright as a
// rider's foot would. Tipped past `fallTilt`, or struck hard, it falls: the lean controller
// lets go, and once it lies still the automatic reset sets it back on its wheels.
//
// Units: metres, seconds, metres per second; angles in degrees where a field says so.
#include "platform/kits/vehicle/CarController.h"

namespace fs {

class MotorbikeController : public CarController {
 public:
  MotorbikeController();

  /// The largest lean into a turn, degrees.
  float maxLean = 40;
  /// Tilt from upright (degrees) past which the bike falls.
  float fallTilt = 60;
  /// A change of velocity in one contact this large (metres per second) throws the rider off.
  float crashSpeed = 7;
  /// How quickly the lean follows its target: the roll rate per degree of difference (1/s),
  /// and the fastest roll, degrees per second.
  float leanRate = 6;
  float maxRollRate = 120;

  /// Leaning now, degrees; positive to the right.
  float lean() const;
  /// The lean the controller aims for now, degrees.
  float targetLean() const { return targetLean_; }
  /// True from a fall until the reset sets the bike up again.
  bool fallen() const { return fallen_; }
  /// Throws the bike over (as a crash does).
  void Fall();

  void Awake() override;
  void OnCollisionEnter(const Collision& collision) override;

 protected:
  void Steady(float dt) override;

 private:
  float targetLean_ = 0;
  bool fallen_ = false;
};

}  // namespace fs
