#pragma once
// What a weapon hit may land on. The hit dispatch (`WeaponBehavior::HitObject`) and the blasts
// (`ExplosiveObject`, `MineExplosion`) find these on the hit object and call them; the game's
// NPC, zombie, civilian and prop components derive from the one that fits them, so the weapons
// never depend on those components' own code.
#include <glm/glm.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Transform;

/// One hit on an NPC's body, as the NPC's damage component takes it.
struct DamageHit {
  /// Hit points taken before any body-part factor.
  float amount = 0;
  /// Direction of the shot (unit length).
  glm::vec3 attackDirection{0, 0, 1};
  /// Where the attacker stood, metres, world space.
  glm::vec3 attackerPosition{0};
  /// The weapon (or explosive) that dealt the hit.
  Ref<Transform> attacker;
  bool isPlayer = true;
  bool isExplosion = false;
};

/// An NPC soldier's damage component (its hit points and death).
class NpcDamageTarget : public Behaviour {
 public:
  virtual void ApplyDamage(const DamageHit& hit) = 0;
  /// Whether the NPC's behaviour component is enabled: a dead or scripted-off NPC takes no
  /// body hits.
  virtual bool aiEnabled() const = 0;
};

/// A body part of an NPC that relays hits to its owner with the part's damage factor.
class NpcBodyPartTarget : public Behaviour {
 public:
  virtual void ApplyDamage(const DamageHit& hit) = 0;
  /// Whether the owning NPC's behaviour component is enabled.
  virtual bool ownerAiEnabled() const = 0;
};

/// A simple enemy that walks a path and dies from any hit.
class PathEnemyTarget : public Behaviour {
 public:
  virtual void Die() = 0;
};

/// A target that only takes an amount of damage: zombies, free-mode civilians, the mission's
/// explosive targets, falling fruit and breakables.
class AmountDamageTarget : public Behaviour {
 public:
  virtual void ApplyDamage(float amount) = 0;
};

/// Which of the amount targets an object carries; the dispatch asks for one kind per layer.
class ZombieTarget : public AmountDamageTarget {};
class FreeCivilianTarget : public AmountDamageTarget {};
class MissionExplosiveTarget : public AmountDamageTarget {};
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
