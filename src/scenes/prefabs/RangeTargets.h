#pragma once
// The practice targets of the combat range: one of each kind the player's hits reach, each
// keeping what it took so a player (or a test) can see the hit land.
#include "core/HitTargets.h"

namespace fs {

/// What every practice target keeps.
template <class Kind>
class RangeTarget : public Kind {
 public:
  float hitPoints = 100;
  float damageTaken = 0;
  int hits = 0;

 protected:
  void Take(float amount) {
    damageTaken += amount;
    hitPoints -= amount;
    ++hits;
  }
};

/// A runner on a path.
class RangePathEnemy final : public RangeTarget<PathEnemyTarget> {
 public:
  int deaths = 0;
  void Die() override { ++deaths; }
};

class RangeZombie final : public RangeTarget<ZombieTarget> {
 public:
  void ApplyDamage(const Hit& hit) override { Take(hit.amount); }
};
class RangeCivilian final : public RangeTarget<FreeCivilianTarget> {
 public:
  void ApplyDamage(const Hit& hit) override { Take(hit.amount); }
};
class RangeMissionExplosive final : public RangeTarget<MissionExplosiveTarget> {
 public:
  void ApplyDamage(const Hit& hit) override { Take(hit.amount); }
  float strength() const override { return hitPoints; }
  void SetStrength(float points) override { hitPoints = points; }
};
class RangeBreakable final : public RangeTarget<BreakableTarget> {
 public:
  void ApplyDamage(const Hit& hit) override { Take(hit.amount); }
};
class RangeFruit final : public RangeTarget<FallingFruitTarget> {
 public:
  void ApplyDamage(const Hit& hit) override { Take(hit.amount); }
};

class RangeCage final : public CageTarget {
 public:
  bool open = false;
  void OpenCageDoor() override { open = true; }
};

class RangeTimeBomb final : public TimeBombTarget {
 public:
  int resets = 0;
  void ResetDefuseTime() override { ++resets; }
};

}  // namespace fs
