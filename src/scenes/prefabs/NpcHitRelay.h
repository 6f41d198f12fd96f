#pragma once
// Lets the player's weapon hit a soldier: hands the kit's body hits on to the soldier's
// `CharacterDamage` on the same object.
#include "player/kit/HitTargets.h"

namespace fs {

class NpcHitRelay final : public NpcDamageTarget {
 public:
  void ApplyDamage(const DamageHit& hit) override;
  bool aiEnabled() const override;
};

}  // namespace fs
