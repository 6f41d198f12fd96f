#include <gtest/gtest.h>

#include <cstdio>

#include "VehicleTestSupport.h"

namespace fs::test {
namespace {

class Car : public VehicleTest {};

TEST_F(Car, Probe) {
  Ground();
  CarController& car = CreateCarRig("car", {0, 1, 0});
  for (int k = 0; k < 8; ++k) {
    Drive(0.5, nullptr);
    std::printf("y %.3f tilt %.2f g %d%d%d%d speed %.4f w0 %.3f %.3f\n", car.transform().position().y, car.tilt(), car.WheelGrounded(0), car.WheelGrounded(1), car.WheelGrounded(2), car.WheelGrounded(3), car.speed(), car.WheelPosition(0).y, car.WheelPosition(3).y);
  }
  std::printf("rest y %.3f grounded %d speed %.4f\n", car.transform().position().y, car.groundedWheels(), car.speed());
  car.input.throttle = 1;
  double t = 0;
  Drive(12, [&] {
    t += kFrame;
    if (std::fmod(t, 1.0) < kFrame) std::printf("t %.1f v %.1f km/h gear %d rpm %.0f z %.1f\n", t, car.forwardSpeed() * 3.6, car.gear(), car.engineRpm(), car.transform().position().z);
    return true;
  });
}

}  // namespace
}  // namespace fs::test
