#include "npc/EnemyAi.h"

#include <glm/glm.hpp>

#include "core/Constants.h"
#include "core/MissionOutcome.h"
#include "npc/EnemiesHandler.h"
#include "npc/kit/PlayerLink.h"
#include "platform/animation/Animation.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/pathmove/PathMover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"

namespace fs {
namespace {

/// Unit vector of `v`, or zero for a zero-length one (no push).
glm::vec3 Direction(glm::vec3 v) {
  const float length = glm::length(v);
  return length <= 0.00001f ? glm::vec3(0) : v / length;
}

}  // namespace

void EnemyAi::Awake() {
  if (!anim) anim = GetComponent<Animation>();
}

void EnemyAi::Start() {
  Play("walk");
  if (PlayerLink* link = PlayerLink::instance.get()) player = link->gameObject();
}

PathMover* EnemyAi::mover() const { return GetComponentInParent<PathMover>(); }

void EnemyAi::Play(const char* clip) {
  if (Animation* a = anim.get()) a->CrossFade(clip, 0.2f);
}

void EnemyAi::LateUpdate() {
  // The alarm: the first shot of the player sets every path enemy running, once.
  if (once || !Constants::fired) return;
  once = true;
  if (PathMover* m = mover()) m->ChangeSpeed(kAlarmSpeed);
  Play("run");
}

void EnemyAi::Attack() {
  if (!Constants::fired || !enabled() || dying_) return;
  StartRoutine("waitToMove", waitToMove(kAttackSeconds));
  if (PathMover* m = mover()) m->Pause();
  Play("shoot");
  if (player) {
    // Turned about the vertical only: the enemy stays upright whatever the height difference.
    glm::vec3 at = player->transform().position();
    at.y = transform().position().y;
    if (glm::length(at - transform().position()) > 0.01f) transform().LookAt(at);
  }
  if (muzzleFlash) muzzleFlash->SetActive(true);
  // The shot reaches the player's body through his link. The rig leans with its body capsule,
  // so there is no separate leaning collider to hurt as well.
  if (PlayerLink* link = PlayerLink::instance.get()) {
    link->onHit.Invoke({.amount = damagePower,
                        .direction = Direction(link->transform().position() - transform().position()),
                        .point = transform().position(),
                        .attacker = transform()});
  }
}

Routine EnemyAi::waitToMove(float seconds) {
  co_await Seconds(seconds);
  if (PathMover* m = mover()) {
    m->Resume();
    m->ChangeSpeed(kRunSpeed);
  }
  Play("run");
  if (muzzleFlash) muzzleFlash->SetActive(false);
}

void EnemyAi::Die() {
  // A blast and a bullet in the same frame kill once.
  if (dying_) return;
  dying_ = true;
  // 1. The spawner may send the next one (it counts this body among the living).
  if (EnemiesHandler* spawner = EnemiesHandler::instance.get()) spawner->InstantiateEnemy();
  // 2. The kill; the one that reaches the total completes the mission at once.
  Constants::CountKills();
  Log::Tracef("CONSTANTS.KILLCOUNTER: {}", Constants::killCounter);
  Log::Tracef("CONSTANTS.TOTALENEMIES: {}", Constants::totalEnemies);
  if (Constants::totalEnemies == Constants::killCounter) {
    if (MissionOutcome* mission = MissionOutcome::Current()) mission->GameComplete();
  }
  // 3. The dead body where the enemy stood, 4. thrown away from the player.
  if (deadReplacement) {
    SceneObject& body = Instantiate(deadReplacement, transform().position(), transform().rotation());
    dead = body.transform();
    ThrowDeadBody(body.transform());
  }
  // 5. The living enemy goes; its colliders leave at once so the body does not start inside
  // them and no later ray of this frame lands on it.
  for (Collider* c : gameObject().GetComponentsInChildren<Collider>()) c->SetEnabled(false);
  if (muzzleFlash) muzzleFlash->SetActive(false);
  StopAllRoutines();
  Destroy(gameObject());
}

void EnemyAi::ThrowDeadBody(Transform& body) const {
  const glm::vec3 from = player ? player->transform().position() : transform().position();
  for (Rigidbody* part : body.gameObject().GetComponentsInChildren<Rigidbody>(true)) {
    if (explosionCheck) {
      part->AddForce(Direction(transform().position() - (from - 2.5f * glm::vec3(0, 1, 0))) * Random::Range(4.5f, 7.5f),
                     ForceMode::Impulse);
    } else if (part->gameObject().name() == "Chest") {
      part->AddForce(Direction(transform().position() - from) * 10.0f, ForceMode::Impulse);
    }
  }
}

}  // namespace fs
