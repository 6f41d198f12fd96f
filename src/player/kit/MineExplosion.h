#pragma once
// A buried mine: the player or an NPC stepping into its trigger sets it off after a short
// delay; a shot sets it off at once. A mine set off by a step marks the next death as a mine
// death.
#include "core/Hit.h"
#include "platform/object/Behaviour.h"

namespace fs {

class MineExplosion : public Behaviour {
 public:
  float explosionDamage = 250;
  float blastRadius = 4;
  float blastForce = 10;
  /// Seconds between the step and the blast.
  float triggerDelay = 0.4f;

  void OnTriggerEnter(Collider& other) override;
  /// Any hit sets the mine off at once, whatever it takes.
  void ApplyDamage(const Hit& hit);
  bool detonated() const { return detonated_; }

 private:
  Routine Armed();
  void Detonate(bool stepped);
  bool triggered_ = false;
  bool detonated_ = false;
};

}  // namespace fs
