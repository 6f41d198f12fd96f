#pragma once
// The rocket launcher the player's input fires (`InputControl::RocketFire`), on the launcher
// kit: the kit's `WeaponLauncher` on the same object flies the rockets under its own rules,
// and each blast goes through the game's blast dispatch (`ApplyBlast`), so the soldiers,
// path enemies, the player and loose bodies it reaches take it as from any explosion, and the
// soldiers it kills count as the player's kills.
//
// Walls, props, breakables and the mission's targets shield what lies behind them; bodies do
// not shield one another.
#include "platform/object/Ref.h"
#include "player/kit/Blast.h"
#include "player/kit/RocketLauncher.h"

namespace fs {

class WeaponLauncher;

class PlayerRocketLauncher final : public RocketLauncher {
 public:
  /// Hit points taken at the centre of a blast (less toward its edge), and the impulse on
  /// loose bodies there, newton seconds.
  float damage = 300;
  float pushForce = 15;

  /// What the last blast reached.
  const BlastResult& lastBlast() const { return lastBlast_; }

  void Awake() override;
  void Shoot() override;

 private:
  Ref<WeaponLauncher> launcher_;
  BlastResult lastBlast_;
};

}  // namespace fs
