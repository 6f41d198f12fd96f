#pragma once
// What a weapon hit may land on besides the soldier NPCs (whose `CharacterDamage`, `AI` and
// `BodyPartDamage` the dispatch calls directly). The hit dispatch (`WeaponBehavior::HitObject`)
// and the blasts (`ExplosiveObject`, `MineExplosion`) find these on the hit object and call
// them; the game's path enemy, zombie, civilian, cage and prop components derive from the one
// that fits them, so the weapons never depend on those components' own code.
#include "core/Hit.h"
#include "platform/object/Behaviour.h"

namespace fs {

/// A simple enemy that walks a path and dies from any hit.
class PathEnemyTarget : public Behaviour {
 public:
  virtual void Die() = 0;
};

/// A target that only takes an amount of damage: the mission's explosive targets, falling fruit
/// and breakables.
class AmountDamageTarget : public Behaviour {
 public:
  virtual void ApplyDamage(const Hit& hit) = 0;
};

/// A body that takes the whole hit, from a shot or a vehicle running into it: zombies and the
/// free mode's civilians.
class BodyHitTarget : public Behaviour {
 public:
  virtual void ApplyDamage(const Hit& hit) = 0;
};

/// Which of the targets an object carries; the dispatch asks for one kind per layer.
class ZombieTarget : public BodyHitTarget {};
class FreeCivilianTarget : public BodyHitTarget {};
/// A mission's explosive target also tells its strength and takes a new one: a mounted gun
/// handed to its next crew keeps the damage it has taken.
class MissionExplosiveTarget : public AmountDamageTarget {
 public:
  /// Hit points left.
  virtual float strength() const = 0;
  virtual void SetStrength(float hitPoints) = 0;
};
class FallingFruitTarget : public AmountDamageTarget {};
class BreakableTarget : public AmountDamageTarget {};

/// The civilians' cage: a hit opens its door.
class CageTarget : public Behaviour {
 public:
  virtual void OpenCageDoor() = 0;
};

/// A time bomb defused by keeping the aim on it.
class TimeBombTarget : public Behaviour {
 public:
  bool hasStartedDefusing = false;
  bool isDefusing = false;
  /// Empties the defuse bar.
  virtual void ResetDefuseTime() = 0;
};

/// Something the player's use action picks up: it is sent "PickUpItem".
class UseTarget : public Behaviour {
 public:
  virtual void PickUpItem() = 0;
};

}  // namespace fs
