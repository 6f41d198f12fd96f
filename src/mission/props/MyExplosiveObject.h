#pragma once
// An explosive target of a mission: a computer, an enemy jeep, a machine-gun post or an enemy
// helicopter. Shots (and blasts) take its hit points; when they run out it explodes once: its
// parts fly off, the fireball and the sound play, riders die, and enemies held back until then
// come out one by one. A target that counts as an enemy adds a kill, and completes the level
// under its own scene rule.
#include <vector>

#include "platform/event/Event.h"
#include "platform/object/Ref.h"
#include "core/HitTargets.h"

namespace fs {

class AudioSource;
class CharacterDamage;
class Image;
class SceneObject;

class MyExplosiveObject : public MissionExplosiveTarget {
 public:
  /// Parts that fly off when it explodes.
  std::vector<Ref<SceneObject>> childs;
  /// Remaining strength, hit points.
  float hitPoints = 100;
  /// Kind of target; at most one is set.
  bool isComputer = false;
  bool isJeep = false;
  bool isMachineGun = false;
  bool isHeliEnemy = false;
  /// Damage bar of a machine gun or helicopter: its fill is the share of strength left.
  Ref<Image> damageImage;
  /// Wreck shown (and detached) when the helicopter explodes.
  Ref<SceneObject> destroyedHeli;
  /// The helicopter's pilot: hidden and counted as a kill when the helicopter explodes.
  Ref<CharacterDamage> heliEnemyDamage;
  /// Explosion sound (the source on this object when not set).
  Ref<AudioSource> aSource;
  /// `hitPoints` at start.
  float startingHitPoint = 0;
  /// Riders killed by the explosion.
  std::vector<Ref<CharacterDamage>> jeepsEnemies_CharacterDamage;
  /// Enemies released one by one after the explosion.
  std::vector<Ref<SceneObject>> enableOtherEnemies;
  /// Marker effect of a jeep, hidden when it explodes.
  Ref<SceneObject> jeepPointParticle;
  /// Destroying it counts as a kill.
  bool countAsEnemy = false;
  /// Smoke of a destroyed computer (its first child).
  Ref<SceneObject> computerParticle;
  /// It has exploded.
  bool detonated = false;
  /// `childs` leave this object when it explodes.
  bool detacth_Child_Objects = false;
  /// Told when it explodes.
  Event<> onDestroyed;

  /// Damage of a rider caught in the explosion, mass of a flying part (kilograms), seconds
  /// before the parts fly, before the first held-back enemy and between two of them.
  static constexpr float kRiderDamage = 5000;
  static constexpr float kPartMass = 15;
  static constexpr float kPartsDelay = 0.2f;
  static constexpr float kFirstEnemyDelay = 0.5f;
  static constexpr float kNextEnemyDelay = 1.5f;

  void Start() override;
  /// Takes the hit's hit points; the target explodes once they reach 0.
  void ApplyDamage(const Hit& hit) override;
  float strength() const override { return hitPoints; }
  /// Takes over `points` of strength (a gun handed to its next crew); the bar keeps the
  /// strength this target was built with as full.
  void SetStrength(float points) override;

 private:
  Routine Detonate();
  Routine EnableOtherEnemies();
  void ShowKindDestroyed();
  void ThrowParts();
  void KillRiders();
  void HideMesh();
  void HideChild(size_t index);
};

}  // namespace fs
