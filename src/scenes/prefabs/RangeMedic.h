#pragma once
// Keeps the player standing on a range where the enemies' rounds are to sting, not kill: once
// his hit points fall to `topUpAt`, they are filled up again. Without it the range's combined
// fire brought him down in well under a minute, and a range has no mission to fail: he was
// left lying there with nothing to press.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class FPSPlayer;

class RangeMedic final : public Behaviour {
 public:
  Ref<FPSPlayer> player;
  /// Hit points at or below which he is topped up; above the most a frame's fire takes.
  float topUpAt = 25;

  void LateUpdate() override;
};

}  // namespace fs
