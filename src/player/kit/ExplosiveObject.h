#pragma once
// Something that blows up: a barrel shot until its hit points run out, or a grenade whose fuse
// burns down. The blast damages the NPCs, path enemies and player within its radius; an
// explosive that counts as an enemy of the mission adds a kill.
#include "core/Hit.h"
#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"

namespace fs {

class ExplosiveObject : public Behaviour {
 public:
  float hitPoints = 40;
  /// Damage at the centre of the blast, and its radius in metres.
  float explosionDamage = 200;
  float blastRadius = 6;
  /// Impulse given to loose bodies at the centre, newton seconds.
  float blastForce = 12;
  /// Seconds from creation to the blast by itself; 0 waits for damage.
  float fuseTime = 0;
  /// The blast counts as one enemy of the mission.
  bool isEnemyCounter = false;
  /// Raised after the blast.
  Event<> OnDetonate;

  void Start() override;
  /// Takes the hit's hit points; the blast comes once they run out.
  void ApplyDamage(const Hit& hit);
  void Detonate();
  bool detonated() const { return detonated_; }

 private:
  Routine Fuse();
  bool detonated_ = false;
};

}  // namespace fs
