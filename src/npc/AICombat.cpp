// The soldier's perception and attack: what it sees and hears, how it picks, turns to and
// pursues its target, and how it shoots. Its idle behaviour and orders are in AI.cpp.
#include "npc/AI.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "npc/AISupport.h"
#include "npc/kit/NPCAttack.h"
#include "npc/kit/PlayerLink.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavAgent.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"

namespace fs {
namespace {

using ai_detail::Now;
using ai_detail::RandomClip;

}  // namespace

// ---- perception --------------------------------------------------------------------------

glm::vec3 AI::eyePosition() const { return transform().position() + upVec * eyeHeight; }

bool AI::Hostile(int faction, int other) {
  switch (faction) {
    case 1: return other == 2 || other == 3;
    case 2: return other == 1 || other == 3;
    case 3: return true;
    default: return false;
  }
}

float AI::playerChestHeight() const { return FPSWalker ? FPSWalker->chestHeight() : 0.5f; }

bool AI::targetIsPlayer() const { return target && target == playerTransform; }

bool AI::targetIsLean() const { return target && FPSWalker && target == FPSWalker->leanObj; }

bool AI::targetIsEnabledNpc() const {
  return target && TargetAIComponent && TargetAIComponent->enabled() &&
         &TargetAIComponent->transform() == target.get();
}

void AI::CanSeeTarget() {
  const double now = Now();
  // 1. Blind for the first second of its life.
  if (now - spawnTime < 1) return;

  // 2. A target that went away is forgotten.
  if ((TargetAIComponent && !TargetAIComponent->enabled()) ||
      (target && !target->gameObject().activeInHierarchy())) {
    target.Reset();
    TargetAIComponent.Reset();
    targetVisible = false;
    heardTarget = false;
    return;
  }

  // 3. The player: hearing his gunfire, the charge, and his leaning out.
  PlayerLink* player = FPSWalker.get();
  const glm::vec3 eye = eyePosition();
  if ((factionNum != 1 || playerAttacked) && player && player->capsule && playerTransform) {
    const glm::vec3 chest = playerTransform->position() + glm::vec3(0, 1, 0) * playerChestHeight();
    const float d = glm::distance(eye, chest);
    if (!heardPlayer && !huntPlayer && now - player->dropTime > 2.5 && d < listenRange &&
        (!target || targetIsPlayer() || targetIsLean()) && player->hasWeapon &&
        now - player->shootStartTime < 2 && !player->silentShots) {
      if (targetIsLean()) {
        targetEyeHeight = 0;
        pursueTarget = true;
      } else {
        target = playerTransform;
        targetEyeHeight = playerChestHeight();
      }
      timeout = now + 6;
      heardPlayer = true;
      return;
    }
    if (huntPlayer) {
      target = playerTransform;
      targetEyeHeight = playerChestHeight();
    }
    if (d < attackRangeAmt) {
      const bool leaning = std::abs(player->leanAmt) > 0.1f;
      if (d > 2 && leaning && targetIsPlayer() && player->leanObj &&
          (now - attackedTime < 6 || heardPlayer)) {
        target = player->leanObj;
        targetEyeHeight = 0;
      } else if ((d < 2 || !leaning) && targetIsLean()) {
        target = playerTransform;
        targetEyeHeight = playerChestHeight();
      }
    }
  }

  // 4. The sight ray.
  const bool npcTarget = targetIsEnabledNpc();
  if (target && (targetIsPlayer() || targetIsLean() || npcTarget)) {
    targetPos = target->position() + target->up() * targetEyeHeight;
    const glm::vec3 toTarget = targetPos - eye;
    targetDistance = glm::length(toTarget);
    targetDirection = targetDistance > 0 ? toTarget / targetDistance : glm::vec3(0);
    bool blocked = targetDistance > attackRangeAmt;
    if (!blocked) {
      sightBlocked = false;
      // Back check: an unalerted NPC does not see a quiet player behind it.
      if (!huntPlayer && timeout < now && now - attackedTime > 6 && targetIsPlayer() && !heardPlayer &&
          !player->sprintActive) {
        glm::vec3 toPos = targetPos - transform().position();
        if (glm::length(toPos) > 0) toPos = glm::normalize(toPos);
        if (glm::dot(toPos, transform().forward()) < -0.45f) {
          sightBlocked = true;
          playerIsBehind = true;
          targetVisible = false;
          return;
        }
      }
      playerIsBehind = false;
      // The first hit along the ray that is the target or a blocker decides; the NPC's own body
      // and a player's body in front of another target are passed by.
      auto decides = [&](const RaycastHit& h) {
        Transform* t = h.transform();
        if (!t) return false;
        if (t->IsChildOf(*target)) {
          attackHit = h;
          return true;
        }
        if (t->IsChildOf(transform())) return false;
        const bool playerPart = player && ((player->capsule && h.collider == player->capsule.get()) ||
                                           (player->leanCol && h.collider == player->leanCol.get()));
        if (!playerPart || (factionNum == 1 && !playerAttacked)) {
          blocked = true;
          return true;
        }
        return false;
      };
      // The nearest hit outside his own body settles it in one query unless the sight passes it
      // by, or the target and he share a body; only then is every hit along the ray gathered.
      const bool sharedBody = target->IsChildOf(transform()) || transform().IsChildOf(*target);
      RaycastHit nearest;
      const bool settled = !sharedBody && (!Physics::Raycast({.origin = eye,
                                                              .direction = targetDirection,
                                                              .maxDistance = targetDistance,
                                                              .layerMask = searchMask,
                                                              .triggers = QueryTriggers::Ignore,
                                                              .ignoreUnder = &transform()},
                                                             nearest) ||
                                           decides(nearest));
      if (!settled) {
        hits = Physics::RaycastAll(eye, targetDirection, targetDistance, searchMask, QueryTriggers::Ignore);
        for (const RaycastHit& h : hits) {
          if (decides(h)) break;
        }
      }
    }
    if (!blocked) {
      pursueTarget = targetIsLean();
      targetVisible = true;
      return;
    }
    sightBlocked = true;
    if (npcTarget && !huntPlayer && TargetAIComponent->attackTime > now &&
        glm::distance(transform().position(), target->position()) < listenRange) {
      timeout = now + 6;
      heardTarget = true;
    }
  }
  // 5. Not seen.
  targetVisible = false;
}

// ---- attack ------------------------------------------------------------------------------

void AI::SearchTarget() {
  if (!attackFinished) return;
  if (!(targetIsPlayer() || targetIsLean() || targetIsEnabledNpc())) {
    timeout = 0;
    damaged = false;
    return;
  }
  if (!huntPlayer) {
    speedAmt = runSpeed;
    TravelToPoint(target->position());
  }
}

void AI::StartTurn(glm::vec3 position, float rotationSpeed, float turnTime, bool attacking) {
  StopRoutine("RotateTowards");
  StartRoutine("RotateTowards", RotateTowards(position, rotationSpeed, turnTime, attacking));
}

Routine AI::AttackTarget() {
  // 1. Nobody fights in the first second of a level.
  if (Time::TimeSinceLevelLoad() < 1) co_await Seconds(1);
  while (true) {
    const double now = Now();
    // 1. The target is gone.
    if (!target || (TargetAIComponent && !TargetAIComponent->enabled() && !huntPlayer)) {
      TargetAIComponent.Reset();
      timeout = 0;
      heardPlayer = false;
      heardTarget = false;
      damaged = false;
      co_return;
    }
    // 2. A taunt now and then, 3. and a shout at the first alert.
    if (now - lastTauntTime > tauntDelay && Random::Value() < tauntChance &&
        (alertTaunt || alertSnds.empty()) && !tauntSnds.empty()) {
      PlayVoice(RandomClip(tauntSnds), tauntVol);
      lastTauntTime = now;
    }
    if (!alertTaunt && !alertSnds.empty()) {
      PlayVoice(RandomClip(alertSnds), alertVol);
      lastTauntTime = now;
      alertTaunt = true;
    }
    // 4. Distance to the target.
    const float d = glm::distance(transform().position(), target->position());
    // 5. Chase: a charging NPC runs at the player; others search what they heard and give up
    // a target out of range.
    if (huntPlayer) {
      InitializeAnim();
      target = playerTransform;
      speedAmt = runSpeed;
      if (playerObj) TravelToPoint(playerObj->transform().position());
    } else {
      if ((heardPlayer && (targetIsPlayer() || targetIsLean())) || heardTarget) {
        InitializeAnim();
        speedAmt = runSpeed;
        SearchTarget();
      }
      if (d > attackRangeAmt) {
        target.Reset();
        speedAmt = walkSpeed;
        co_return;
      }
    }
    if (!target) co_return;
    // 6. Where to aim.
    lastVisibleTargetPosition = pursueTarget && FPSWalker && FPSWalker->leanObj
                                    ? FPSWalker->leanObj->position()
                                    : target->position() + upVec * targetEyeHeight;
    // 7. Look again.
    CanSeeTarget();
    // 8. Seen: close in, or turn and fire; lost: search until the timeout, then give up.
    if (targetVisible) {
      timeout = Now() + 6;
      if (d > shootRange) {
        if (!huntPlayer) SearchTarget();
      } else {
        if (!turning) StartTurn(lastVisibleTargetPosition, 20, 2, true);
        speedAmt = 0;
        SetSpeed(0);
        if (agent) agent->speed = 0;
      }
      InitializeAnim();
      speedAmt = runSpeed;
      const glm::vec3 forward = transform().forward();
      glm::vec3 toAim = lastVisibleTargetPosition - eyePosition();
      toAim.y = 0;
      float angle = 0;
      if (glm::length(forward) > 0 && glm::length(toAim) > 0) {
        const float c = glm::dot(glm::normalize(forward), glm::normalize(toAim));
        angle = glm::degrees(std::acos(std::clamp(c, -1.0f, 1.0f)));
      }
      if (d < shootRange && angle < shootAngle) {
        if (attackFinished) {
          co_await Shoot();
        } else {
          speedAmt = 0;
          SetSpeed(0);
          StopAgent();
        }
      }
    } else if (!huntPlayer && attackFinished) {
      if (timeout < Now()) {
        heardPlayer = false;
        heardTarget = false;
        alertTaunt = false;
        speedAmt = 0;
        SetSpeed(0);
        StopAgent();
        target.Reset();
        co_return;
      }
      InitializeAnim();
      speedAmt = runSpeed;
      SetSpeed(runSpeed);
      SearchTarget();
    }
    // 9. Next tick.
    if (animInit) {
      co_await NextFrame();
    } else {
      co_await Seconds(0.3);
    }
  }
}

Routine AI::Shoot() {
  // 1. Stop and raise the gun.
  attackFinished = false;
  SetAnimBool("Idle", false);
  SetAnimBool("Walk", false);
  SetAnimBool("Run", false);
  SetAnimBool("Attacking", true);
  CrossFade("shoot");
  speedAmt = 0;
  SetSpeed(0);
  StopAgent();
  // 2. Aim.
  co_await Seconds(delayShootTime);
  // 3. Fire.
  if (NPCAttackComponent) NPCAttackComponent->Fire();
  if (cancelAttackTaunt && vocalFx) vocalFx->Stop();
  attackTime = Now() + 2;
  // 4. Recover.
  if (useMecanim) {
    co_await Seconds(delayShootTime + Random::Range(shotDuration, shotDuration + 0.75f));
  } else {
    const AnimationState* shoot = AnimationComponent ? AnimationComponent->GetState("shoot") : nullptr;
    const float clip = shoot ? shoot->length() : 0;
    co_await Seconds(clip + delayShootTime + Random::Range(shotDuration, shotDuration + randShotDelay));
  }
  // 5. Done.
  attackFinished = true;
  SetAnimBool("Attacking", false);
}

Routine AI::RotateTowards(glm::vec3 position, float rotationSpeed, float turnTime, bool attacking) {
  // 1. Stand still to turn.
  const double start = Now();
  SetSpeed(0);
  StopAgent();
  // 2. Turn a little each frame.
  while (Now() - start < turnTime && !cancelRotate) {
    turning = true;
    if (pursueTarget && FPSWalker && FPSWalker->leanObj) {
      position = FPSWalker->leanObj->position();
    } else if (attacking && target && (targetIsPlayer() || targetIsEnabledNpc())) {
      lastVisibleTargetPosition = target->position() + upVec * targetEyeHeight;
      position = lastVisibleTargetPosition;
    } else {
      lastVisibleTargetPosition = position;
    }
    const glm::vec3 offset = position - transform().position();
    // Only a point straight above or below leaves no direction to turn to; one straight
    // behind on an axis still needs the turn.
    if (offset.x == 0 && offset.z == 0) break;
    const glm::quat goal = Euler({0, glm::degrees(std::atan2(offset.x, offset.z)), 0});
    const float t = std::clamp(rotationSpeed * Time::DeltaTime(), 0.0f, 1.0f);
    const glm::vec3 f = glm::slerp(transform().rotation(), goal, t) * glm::vec3(0, 0, 1);
    transform().SetRotation(Euler({0, glm::degrees(std::atan2(f.x, f.z)), 0}));
    co_await NextFrame();
  }
  // 3. Done.
  turning = false;
  cancelRotate = false;
}

}  // namespace fs
