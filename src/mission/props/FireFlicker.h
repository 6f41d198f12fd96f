#pragma once
// A fire's light: the lamp on this object brightens and dims around its own intensity the way
// flames do, never below half of it nor above one and a half times it.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Lamp;

class FireFlicker : public Behaviour {
 public:
  /// The intensity the flicker swings around (the lamp's own when the fire starts).
  float baseIntensity = 0;
  /// Seconds of offset, so fires side by side do not flicker in step.
  float phase = 0;

  /// The intensity at `seconds` into the fire's life, for `base`.
  static float IntensityAt(float base, float seconds);

  void Start() override;
  void Update() override;

 private:
  Ref<Lamp> lamp_;
  float age_ = 0;
};

}  // namespace fs
