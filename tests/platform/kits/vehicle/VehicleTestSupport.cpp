/*
 * Speeds a vehicle up to a target, or gives the throttle that holds it there.
 */
#include "VehicleTestSupport.h"

namespace fs::test {

bool VehicleTest::Reach(WheeledVehicle& v, float speed, double& seconds) {
  seconds = 0;
  v.input = VehicleInput{.throttle = 1};
  while (v.forwardSpeed() < speed) {
    if (seconds > 20) return false;
    Runtime::Get().Frame(kFrame);
    seconds += kFrame;
  }
  return true;
}

float VehicleTest::HoldSpeed(const WheeledVehicle& v, float speed) {
  // Full throttle from about 1.7 m/s too slow, none at or above the speed.
  return std::clamp((speed - v.forwardSpeed()) * 0.6f, 0.0f, 1.0f);
}

}  // namespace fs::test
