/*
 * Times a delay in seconds since the last restart, on a clock passed to the constructor.
 */
#include "services/AdDelayClock.h"

#include <chrono>

namespace fs {

AdDelayClock::AdDelayClock(UtcNow now) : now_(std::move(now)), stamp_(now_()) {}

void AdDelayClock::Restart() { stamp_ = now_(); }

bool AdDelayClock::IsDelayComplete(double delaySeconds) {
  // Strictly longer: exactly 30 elapsed of 30 is still false.
  if (now_() - stamp_ <= delaySeconds) return false;
  Restart();
  return true;
}

double AdDelayClock::SystemUtcSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace fs
