#include "mission/props/SearchlightSweep.h"

#include <cmath>

#include "platform/object/SceneObject.h"
#include "platform/time/Time.h"

namespace fs {

float SearchlightSweep::OffsetAt(float sweep, float period, float seconds) {
  if (period <= 0) return 0;
  // Eased at the ends, as a man swinging a lamp slows to turn it round.
  constexpr float kTau = 6.2831853f;
  return sweep * std::sin(kTau * seconds / period);
}

void SearchlightSweep::Start() { restYaw_ = transform().eulerAngles().y; }

void SearchlightSweep::Update() {
  age_ += Time::DeltaTime();
  // The head only turns about the vertical: its beam child carries the tilt to the ground.
  transform().SetEulerAngles({0, restYaw_ + OffsetAt(sweep, period, age_), 0});
}

}  // namespace fs
