#pragma once
// A tower's searchlight: its object (the lamp head, with the beam and the pool of light on the
// ground as children) swings its yaw to and fro across `sweep` degrees either side of where it
// was set facing, taking `period` seconds for a swing there and back.
#include "platform/object/Behaviour.h"

namespace fs {

class SearchlightSweep : public Behaviour {
 public:
  float sweep = 40;   // degrees either side
  float period = 12;  // seconds

  /// The yaw offset from the rest facing at `seconds`, degrees.
  static float OffsetAt(float sweep, float period, float seconds);

  void Start() override;
  void Update() override;

 private:
  float restYaw_ = 0;
  float age_ = 0;
};

}  // namespace fs
