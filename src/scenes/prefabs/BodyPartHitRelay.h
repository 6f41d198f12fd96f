#pragma once
// Lets the player's weapon hit a soldier's limb: hands the kit's hits on to the part's
// `BodyPartDamage` (which applies the part's factor) on the same object.
#include "player/kit/HitTargets.h"

namespace fs {

class BodyPartHitRelay final : public NpcBodyPartTarget {
 public:
  void ApplyDamage(const DamageHit& hit) override;
  bool ownerAiEnabled() const override;
};

}  // namespace fs
