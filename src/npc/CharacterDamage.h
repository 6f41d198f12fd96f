#pragma once
// Health and death of a soldier NPC: takes hits from every damage source, makes a wounded NPC
// turn on its attacker, and on death replaces the living model with a dead body thrown away
// from the attacker, counts the kill, wakes the last enemies and applies the level's rule. An
// NPC whose own body holds two or more rigid bodies falls in place as a ragdoll instead.
//
// Units: hit points, metres, seconds (game time).
#include <vector>

#include <glm/glm.hpp>

#include "core/Hit.h"
#include "platform/audio/AudioClip.h"
#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Runtime.h"

namespace fs {

class AI;
class Image;
class RemoveBody;
class Rigidbody;
class SceneObject;
class Transform;

class CharacterDamage : public Behaviour {
 public:
  /// Raised by a death that leaves few enemies; the hunters among the living `AI`s listen.
  static inline Event<> OnKill;

  /// Fired once when the hit points reach 0.
  Event<> onDie;
  /// Optional health bar; its fill shows current / full health.
  Ref<Image> enemyHealthImg;
  /// Full health, taken from `hitPoints` at activation.
  float enemyHitPoints = 0;
  Ref<AI> AIComponent;
  Ref<RemoveBody> RemoveBodyComponent;
  float hitPoints = 100;
  /// Health at activation: the base of the wound threshold.
  float initialHitPoints = 0;
  /// Pickup dropped when an in-place ragdoll falls, and the gun the living model holds.
  Prefab gunItem;
  Ref<Transform> gunObj;
  Ref<SceneObject> gunInst;
  std::vector<Ref<Rigidbody>> bodies;
  bool ragdollActive = false;
  /// Whether the per-frame sync has applied the current ragdoll mode.
  bool ragdollState = false;
  /// Dead body spawned by a normal death, and the one spawned.
  Prefab deadReplacement;
  Ref<Transform> dead;
  AudioClip dieSound;
  /// Death destroys the parent object instead of this one.
  bool notParent = false;
  /// The dead body is removed after `bodyStayTime`.
  bool removeBody = false;
  float bodyStayTime = 15;
  /// Seconds a dropped gun stays; 0 or less keeps it.
  float gunStayTime = -1;
  /// Chance (0..1) that a kill by the player starts bullet time.
  float sloMoDeathChance = 0;
  bool sloMoBackstab = true;
  float sloMoDeathTime = 0.9f;
  float sloMoBackstabTime = 0.9f;
  glm::vec3 attackerPos2{0};
  glm::vec3 attackDir2{0};
  Ref<Transform> myTransform;
  bool explosionCheck = false;
  /// Layers of the death sphere cast.
  uint32_t raymask = 1u << 13;
  /// Mounted machine gun: always the normal death.
  bool isMachineGunEnemy = false;
  bool hitByVehicle = false;

  void OnEnable() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  /// The one entry of every damage an NPC takes: bullets, melee, blasts and vehicles.
  void ApplyDamage(const Hit& hit);
  /// Throws an in-place ragdoll a moment after its death.
  Routine ApplyForce(Ref<Rigidbody> body, float force);

 private:
  void Retaliate(Transform* attacker, bool isPlayer, bool isExplosion);
  void Die();
  void RagDollDie(Rigidbody* hitBody);
  void CountKill();
  void PlayDieSound();
  void LeaveRegistries();
  /// The object a death destroys: this one, or its parent with `notParent`.
  SceneObject& deathRoot() const;
  /// Normalised (NPC − `from`), or zero for a zero-length direction.
  glm::vec3 AwayFrom(glm::vec3 from) const;
  glm::vec3 ExplosionThrow() const;
  void ThrowDeadBody(Transform& body);
  void SecondThrow(Transform& body);
  void SyncRagdoll();
};

}  // namespace fs
