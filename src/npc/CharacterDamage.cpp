#include "npc/CharacterDamage.h"

#include "core/AudioManager.h"
#include "core/Constants.h"
#include "core/MissionOutcome.h"
#include "npc/AI.h"
#include "npc/kit/HudLinks.h"
#include "npc/kit/NPCAttack.h"
#include "npc/kit/NPCRegistry.h"
#include "npc/kit/NPCSpawner.h"
#include "npc/kit/PlayerLink.h"
#include "npc/kit/RemoveBody.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavAgent.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace fs {
namespace {

constexpr glm::vec3 kUp{0, 1, 0};

/// A zero-length direction gives no push.
glm::vec3 SafeNormalize(glm::vec3 v) {
  const float length = glm::length(v);
  return length <= 0.00001f ? glm::vec3(0) : v / length;
}

std::vector<Rigidbody*> BodiesUnder(Transform& root) {
  return root.gameObject().GetComponentsInChildren<Rigidbody>(true);
}

/// Each transform under `dead` takes the world pose of the same-named child of `living`.
void CopyPose(Transform& dead, const Transform& living) {
  for (Transform* child : dead.children()) {
    for (Transform* match : living.children()) {
      if (match->gameObject().name() != child->gameObject().name()) continue;
      child->SetPositionAndRotation(match->position(), match->rotation());
      CopyPose(*child, *match);
      break;
    }
  }
}

bool SoundOn() { return Prefs::GetInt(Constants::soundPref) == 1; }

}  // namespace

// ---- lifecycle ---------------------------------------------------------------------------

void CharacterDamage::OnEnable() {
  // 1. Full health and own transform.
  enemyHitPoints = hitPoints;
  myTransform = transform();
  // 2. A body-removal component waits for the death.
  RemoveBodyComponent = GetComponent<RemoveBody>();
  if (removeBody && RemoveBodyComponent) RemoveBodyComponent->SetEnabled(false);
  // 3. The behaviour, 4. the wound base and the body's rigid bodies.
  if (!AIComponent) AIComponent = GetComponent<AI>();
  initialHitPoints = hitPoints;
  bodies.clear();
  for (Rigidbody* b : BodiesUnder(transform())) bodies.emplace_back(b);
}

void CharacterDamage::OnCollisionEnter(const Collision& collision) {
  SceneObject* other = collision.gameObject.get();
  if (!other || !other->CompareTag("Bike")) return;
  Transform& bike = other->transform();
  ApplyDamage({.amount = 1000,
               .direction = bike.forward(),
               .point = bike.position(),
               .attacker = &bike,
               .source = HitSource::VehicleContact,
               .byPlayer = true});
}

// ---- hits --------------------------------------------------------------------------------

void CharacterDamage::ApplyDamage(const Hit& hit) {
  const float damage = hit.amount;
  Transform* attacker = hit.attacker.get();
  const bool isExplosion = hit.source == HitSource::Explosion;
  // 1. The dead take no hits.
  if (hitPoints <= 0) return;
  // 2. The behaviour may have been added after activation.
  if (!AIComponent) AIComponent = GetComponent<AI>();
  AI* ai = AIComponent.get();
  // 3. A wounded NPC turns on its attacker, judged on the health before this hit.
  Retaliate(attacker, hit.byPlayer, isExplosion);
  // 4. The damage: a melee hit from behind takes 32 times as much.
  const float d = hitPoints - damage;
  const PlayerLink* player = PlayerLink::instance.get();
  if (d > 0 && ai && ai->playerIsBehind && player && player->meleeSwing) {
    hitPoints -= 32 * damage;
    if (sloMoBackstab && PlayerLink::instance) PlayerLink::instance->BulletTime(sloMoBackstabTime);
  } else if (d > 0) {
    hitPoints = d;
    if (d == enemyHitPoints) return;
    if (enemyHealthImg) enemyHealthImg->fillAmount = d / enemyHitPoints;
  } else {
    hitPoints = 0;
  }
  // 5. Remember the hit.
  attackerPos2 = hit.point;
  attackDir2 = hit.direction;
  explosionCheck = isExplosion;
  if (ai) ai->attackedTime = Time::time();
  hitByVehicle = hit.source == HitSource::VehicleContact;
  // 6. Death.
  if (hitPoints > 0) return;
  onDie.Invoke();
  if (AudioManager* audio = AudioManager::instance.get()) audio->Play_PlayerDeadSound();
  if (MissionOutcome* mission = MissionOutcome::Current()) mission->SimpleKIllImage();
  if (ai && ai->vocalFx) ai->vocalFx->Stop();
  if (sloMoDeathChance >= Random::Value() && hit.byPlayer && PlayerLink::instance) {
    PlayerLink::instance->BulletTime(sloMoDeathTime);
  }
  // 7. A body of several rigid bodies falls where it stands; any other is replaced.
  if (bodies.size() < 2 || isMachineGunEnemy) {
    Die();
  } else if (!ragdollActive) {
    RagDollDie(hit.body);
  }
}

void CharacterDamage::Retaliate(Transform* attacker, bool isPlayer, bool isExplosion) {
  AI* ai = AIComponent.get();
  if (!ai || ai->damaged || ai->huntPlayer || !(hitPoints / initialHitPoints < 0.65f) || !attacker ||
      isExplosion) {
    return;
  }
  if (isPlayer) {
    if (ai->ignoreFriendlyFire || !ai->playerObj) return;
    ai->target = ai->playerObj->transform();
    ai->targetEyeHeight = ai->FPSWalker ? ai->FPSWalker->chestHeight() : 0.5f;
    ai->TargetAIComponent.Reset();
    ai->playerAttacked = true;
    ai->damaged = true;
    return;
  }
  AI* other = attacker->gameObject().GetComponent<AI>();
  if (other && other->factionNum != ai->factionNum) {
    ai->target = *attacker;
    ai->TargetAIComponent = other;
    ai->targetEyeHeight = other->eyeHeight;
    ai->damaged = true;
  }
}

// ---- normal death ------------------------------------------------------------------------

SceneObject& CharacterDamage::deathRoot() const {
  Transform* parent = transform().parent();
  return notParent && parent ? parent->gameObject() : gameObject();
}

glm::vec3 CharacterDamage::AwayFrom(glm::vec3 from) const {
  return SafeNormalize(transform().position() - from);
}

glm::vec3 CharacterDamage::ExplosionThrow() const {
  return AwayFrom(attackerPos2 - 2.5f * kUp) * Random::Range(4.5f, 7.5f);
}

void CharacterDamage::ThrowDeadBody(Transform& body) {
  const auto parts = BodiesUnder(body);
  if (explosionCheck) {
    for (Rigidbody* b : parts) b->AddForce(ExplosionThrow(), ForceMode::Impulse);
    return;
  }
  const glm::vec3 push = AwayFrom(attackerPos2) * 6.0f;
  for (Rigidbody* b : parts) {
    if (b->gameObject().name() == "Chest") b->AddForce(push, ForceMode::Impulse);
  }
  for (Rigidbody* b : parts) b->AddForce(push, ForceMode::Impulse);
}

void CharacterDamage::SecondThrow(Transform& body) {
  RaycastHit hit;
  if (glm::length(attackDir2) > 0 &&
      Physics::SphereCast(attackerPos2, 0.2f, attackDir2, hit, 750, raymask) && hit.rigidbody &&
      attackDir2.x != 0) {
    hit.rigidbody->AddForce(attackDir2 * 10.0f, ForceMode::Impulse);
    return;
  }
  for (Rigidbody* b : BodiesUnder(body)) {
    if (explosionCheck) {
      b->AddForce(ExplosionThrow(), ForceMode::Impulse);
    } else if (b->gameObject().name() == "Chest") {
      b->AddForce(AwayFrom(attackerPos2) * 10.0f, ForceMode::Impulse);
    }
  }
}

void CharacterDamage::CountKill() {
  if (MissionOutcome* mission = MissionOutcome::Current()) mission->EnemyKilled();
  Constants::CountKills();
  if (hitByVehicle) ++Constants::bikeKillCounter;
  Log::Tracef("KillCounter {}", Constants::killCounter);
  ++Constants::tempKillCounter;
  // The last enemies charge the player; a bike kill wakes nobody.
  const int left = Constants::totalEnemies - Constants::killCounter;
  if ((left <= 2 || (left == 3 && Constants::levelSelected >= 4)) && !hitByVehicle) OnKill.Invoke();
}

void CharacterDamage::PlayDieSound() {
  if (dieSound && SoundOn()) AudioSource::PlayClipAtPoint(dieSound, transform().position(), 1);
}

void CharacterDamage::LeaveRegistries() {
  AI* ai = AIComponent.get();
  if (!ai) return;
  if (ai->NPCRegistryComponent) ai->NPCRegistryComponent->Unregister(*ai);
  if (ai->arrowFollow1) ai->arrowFollow1->UnregisterNPC(*ai);
  if (ai->spawned && ai->NPCSpawnerComponent) ai->NPCSpawnerComponent->UnregisterSpawnedNPC(*ai);
}

void CharacterDamage::Die() {
  // 1. The marker stops pointing at this NPC.
  if (HitDirectionMarker* marker = HitDirectionMarker::instance.get()) {
    marker->showHitDirection(transform(), false);
  }
  // 2. The dead body, 3. thrown away from the attacker.
  if (deadReplacement) {
    SceneObject& body = Instantiate(deadReplacement, transform().position(), transform().rotation());
    dead = body.transform();
    RemoveBodyComponent = body.GetComponent<RemoveBody>();
    ThrowDeadBody(*dead);
  }
  // 4. The kill counts, 5. and may wake the last enemies.
  CountKill();
  // 6. Death cry.
  PlayDieSound();
  // 7. Out of the registries; the behaviour stops.
  AI* ai = AIComponent.get();
  if (ai && !ai->NPCRegistryComponent) Destroy(deathRoot());
  LeaveRegistries();
  if (ai) {
    if (ai->agent && ai->agent->isActiveAndEnabled() && ai->agent->isOnNavMesh()) ai->agent->Stop();
    ai->StopAllRoutines();
  }
  // 8. The dead body takes the living pose and the shot's push; the living model goes.
  if (dead) {
    CopyPose(*dead, transform());
    const PlayerLink* player = PlayerLink::instance.get();
    if (player && player->capsule) {
      // Solid shapes only: an ignored pair would also silence the trigger of the dropped gun.
      for (Collider* c : dead->gameObject().GetComponentsInChildren<Collider>(true)) {
        if (!c->isTrigger()) Physics::IgnoreCollision(*c, *player->capsule);
      }
    }
    // The living model's colliders leave at once: the body must not start inside them.
    for (Collider* c : deathRoot().GetComponentsInChildren<Collider>()) c->SetEnabled(false);
    SecondThrow(*dead);
    if (RemoveBody* removal = RemoveBodyComponent.get()) {
      if (removeBody) removal->bodyStayTime = bodyStayTime;
      removal->SetEnabled(removeBody);
    }
    Destroy(deathRoot());
  }
  // 9. Counts, 10. and the level's rule on the last kill.
  Log::Tracef("CONSTANTS.KILLCOUNTER: {}", Constants::killCounter);
  Log::Tracef("CONSTANTS.TOTALENEMIES: {}", Constants::totalEnemies);
  if (Constants::killCounter == Constants::totalEnemies) {
    Log::Tracef("last kill: rule of level index {}", Constants::levelSelected);
    if (MissionOutcome* mission = MissionOutcome::Current()) mission->LastEnemyKilled();
  }
}

// ---- in-place ragdoll --------------------------------------------------------------------

void CharacterDamage::RagDollDie(Rigidbody* hitBody) {
  // 1. Death cry, 2. out of the registries.
  PlayDieSound();
  LeaveRegistries();
  // 3. Limp: no animation, no gun, no behaviour.
  AI* ai = AIComponent.get();
  if (ai && ai->AnimatorComponent) ai->AnimatorComponent->SetEnabled(false);
  if (ai && ai->AnimationComponent) ai->AnimationComponent->SetEnabled(false);
  ragdollActive = true;
  if (ai && ai->NPCAttackComponent) {
    ai->NPCAttackComponent->HideMuzzleFlash();
    ai->NPCAttackComponent->SetEnabled(false);
  }
  if (ai) {
    ai->StopAllRoutines();
    if (ai->agent) ai->agent->SetEnabled(false);
    ai->SetEnabled(false);
  }
  // 4. The push, 5. and the body's removal.
  StartRoutine(ApplyForce(hitBody, 0));
  if (RemoveBody* removal = RemoveBodyComponent.get()) {
    if (removeBody) removal->bodyStayTime = bodyStayTime;
    removal->SetEnabled(removeBody);
  }
}

Routine CharacterDamage::ApplyForce(Ref<Rigidbody> body, float /*force*/) {
  co_await Seconds(0.02);
  const glm::vec3 away = AwayFrom(attackerPos2 + 100.0f * kUp);
  if (explosionCheck) {
    for (const Ref<Rigidbody>& b : bodies) {
      if (b) b->AddForce(away * Random::Range(2.5f, 4.5f), ForceMode::Impulse);
    }
  }
  Log::Trace(gameObject().name());
  if (body) body->AddForce(away * 100.0f, ForceMode::Impulse);
}

void CharacterDamage::Update() {
  if (bodies.size() >= 2) SyncRagdoll();
}

void CharacterDamage::SyncRagdoll() {
  AI* ai = AIComponent.get();
  // 1. Alive: the bodies follow the animation, the gun is in hand.
  if (!ragdollActive && !ragdollState) {
    for (const Ref<Rigidbody>& b : bodies) {
      if (b) b->SetKinematic(true);
    }
    if (ai && ai->AnimatorComponent) ai->AnimatorComponent->SetEnabled(true);
    if (ai && ai->AnimationComponent) {
      ai->AnimationComponent->SetEnabled(true);
      if (ai->AnimationComponent->GetState("idle")) ai->AnimationComponent->Play("idle");
    }
    if (gunObj) gunObj->gameObject().SetActive(true);
    if (gunInst) Destroy(*gunInst);
    ragdollState = true;
    return;
  }
  // 2. Dead: the bodies fall, the gun drops as a pickup.
  if (!ragdollActive || !ragdollState) return;
  if (ai && ai->AnimationComponent) {
    ai->AnimationComponent->Stop();
    ai->AnimationComponent->SetEnabled(false);
  }
  if (ai) {
    const PlayerLink* player = PlayerLink::instance.get();
    for (size_t i = 0; i < ai->colliders.size(); ++i) {
      Collider* a = ai->colliders[i].get();
      if (!a) continue;
      for (size_t j = i + 1; j < ai->colliders.size(); ++j) {
        if (Collider* b = ai->colliders[j].get()) Physics::IgnoreCollision(*a, *b, false);
      }
      if (player && player->isActiveAndEnabled() && player->capsule) {
        Physics::IgnoreCollision(*a, *player->capsule);
      }
    }
  }
  for (const Ref<Rigidbody>& b : bodies) {
    if (b) b->SetKinematic(false);
  }
  if (gunObj) {
    gunObj->gameObject().SetActive(false);
    if (gunItem) {
      SceneObject& gun = Instantiate(gunItem, gunObj->position(), gunObj->rotation());
      gun.transform().Rotate({0, 180, 180});
      gun.transform().Translate(transform().forward() * 0.35f);
      gunInst = gun;
      // The dropped gun goes after its stay time.
      if (gunStayTime > 0) Destroy(gun, gunStayTime);
    }
  }
  ragdollState = false;
}

}  // namespace fs
