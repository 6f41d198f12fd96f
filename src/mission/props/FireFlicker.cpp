#include "mission/props/FireFlicker.h"

#include <cmath>

#include "platform/object/SceneObject.h"
#include "platform/render/Lamp.h"
#include "platform/time/Time.h"

namespace fs {

float FireFlicker::IntensityAt(float base, float seconds) {
  // Three unrelated rates summed read as flames rather than a pulse; their amplitudes add to 0.5.
  const float swing = 0.25f * std::sin(seconds * 7.3f) + 0.15f * std::sin(seconds * 13.1f + 1.7f) +
                      0.1f * std::sin(seconds * 23.7f + 4.1f);
  return base * (1 + swing);
}

void FireFlicker::Start() {
  lamp_ = GetComponent<Lamp>();
  if (lamp_ && baseIntensity <= 0) baseIntensity = lamp_->intensity;
}

void FireFlicker::Update() {
  age_ += Time::DeltaTime();
  if (lamp_) lamp_->intensity = IntensityAt(baseIntensity, age_ + phase);
}

}  // namespace fs
