/*
 * Runs a soldier NPC's life outside combat: setup on activation, then one idle routine that guards
 * or patrols and hands each sensed target to `AttackTarget`. Orders start no movement themselves;
 * they change fields such as `startPosition`, `orderedMove`, `followPlayer` and `huntPlayer`,
 * which the running idle routine reads on its next tick. Moves pass through `speedAmt`, so a
 * caller sets it before `TravelToPoint`, which hands it to the agent and to `SetSpeed`. `SetSpeed`
 * picks the animation and `stepInterval`, and the footstep and model yaw routines follow that
 * interval.
 */
#include "npc/AI.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "npc/AISupport.h"
#include "npc/CharacterDamage.h"
#include "npc/companion.h"
#include "npc/kit/HudLinks.h"
#include "npc/kit/NPCAttack.h"
#include "npc/kit/NPCRegistry.h"
#include "npc/kit/PlayerLink.h"
#include "npc/kit/WaypointGroup.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavAgent.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/random/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"

namespace fs {
namespace {

using ai_detail::Now;
using ai_detail::RandomClip;

AudioSource& AddVoiceSource(SceneObject& object, float volume) {
  auto& source = object.AddComponent<AudioSource>();
  source.volume = volume;
  source.pitch = 1;
  source.spatialBlend = 1;
  source.maxDistance = 10;
  source.playOnAwake = false;
  return source;
}

}  // namespace

// ---- lifecycle ---------------------------------------------------------------------------

void AI::OnEnable() {
  // 1. Listen for the final charge.
  onKillListener_ = CharacterDamage::OnKill.AddListener([this] { HuntPlayer(); });

  // 2. Own pose and timers.
  myTransform = transform();
  upVec = glm::vec3(0, 1, 0);
  startPosition = transform().position();
  timeout = 0;
  // Sixteen seconds in the past, so the "attacked less than 6 s ago" tests fail even at game time
  // 0.
  attackedTime = -16;
  // Places the last joke far enough back that `jokeIsPlaying` is false from time 0: a 4 s clip
  // gives -8, and -8 + 4 is before 0.
  if (jokeFx) jokePlaying = -2.0 * jokeFx.length();
  // The colliders are gathered again below, so the next `CollisionSetUp` has to switch off their
  // contact with the player once more.
  collisionState = false;

  // 3. Footstep and voice sources, made on the first activation only.
  if (!footstepsFx) footstepsFx = AddVoiceSource(gameObject(), footStepVol);
  if (!vocalFx) vocalFx = AddVoiceSource(gameObject(), vocalVol);

  // 4. Sight layers: props, the mission's targets, NPCs and the level.
  if (!isMachineGunNPC) {
    searchMask = LayerBit(0) | LayerBit(9) | LayerBit(10) | LayerBit(11) | LayerBit(13) | LayerBit(20);
  }

  // 5. Animation set.
  if (!objectWithAnims) objectWithAnims = transform();
  if (useMecanim) {
    AnimatorComponent = objectWithAnims->gameObject().GetComponent<Animator>();
  } else if (Animation* anim = objectWithAnims->gameObject().GetComponent<Animation>()) {
    AnimationComponent = anim;
    anim->SetWrapMode(WrapMode::Loop);
    // The whole set was just made to loop; a shot must play once.
    if (AnimationState* s = anim->GetState("shoot")) {
      s->wrapMode = WrapMode::Once;
      s->speed = shootAnimSpeed;
    }
    // The movement clips go to a lower layer than the shot, because `Shoot` fades in "shoot" and
    // then calls `SetSpeed(0)`, which fades in "idle" right after it.
    for (const char* name : {"idle", "walk", "run"}) {
      if (AnimationState* s = anim->GetState(name)) s->layer = -1;
    }
    if (AnimationState* s = anim->GetState("walk")) s->speed = walkAnimSpeed;
    if (AnimationState* s = anim->GetState("run")) s->speed = runAnimSpeed;
    anim->Stop();
  }

  // 6. The player, own components and the agent's tuning.
  FPSWalker = PlayerLink::instance;
  if (FPSWalker) playerObj = FPSWalker->gameObject();
  // May stay null when the player has not woken yet; `Start` fills it in then.
  playerTransform = isShootingGoodNPC && goodNPC ? &goodNPC->transform()
                    : playerObj                  ? &playerObj->transform()
                                                 : nullptr;
  NPCAttackComponent = GetComponent<NPCAttack>();
  CharacterDamageComponent = GetComponent<CharacterDamage>();
  agent = GetComponent<NavAgent>();
  if (agent) {
    agent->speed = runSpeed;
    agent->acceleration = 60;
  }
  colliders.clear();
  for (Collider* c : gameObject().GetComponentsInChildren<Collider>(true)) colliders.emplace_back(c);
  attackRangeAmt = attackRange;

  // 7. Idle pose.
  SetAnimBool("Idle", true);
  SetAnimBool("Walk", false);
  SetAnimBool("Run", false);
  CrossFade("idle");

  // 8. A spawned NPC is started by its spawner. The mesh of a level being loaded is baked once
  // the level is live, after its NPCs woke: an agent not yet on it starts on the next frame.
  if (!spawned) {
    // Clears routines of an earlier activation, so that two idle routines never drive the agent at
    // once.
    StopAllRoutines();
    if (agent && agent->enabled() && !agent->isOnNavMesh()) {
      StartRoutine("SpawnNPC", SpawnOnNextFrame());
    } else {
      SpawnNPC();
    }
  }
}

// Gives the mesh one frame only: if the agent is still off it, `SpawnNPC` logs and returns, and
// nothing here tries again.
Routine AI::SpawnOnNextFrame() {
  co_await NextFrame();
  SpawnNPC();
}

// The listener captures `this`, so it must not outlive the active period; `OnEnable` adds a new
// one.
void AI::OnDisable() { CharacterDamage::OnKill.RemoveListener(onKillListener_); }

void AI::Start() {
  // 1. Join the registry.
  if (SceneObject* manager = FindObject("NPC Manager")) {
    NPCMgrObj = manager;
    NPCRegistryComponent = manager->GetComponent<NPCRegistry>();
    if (NPCRegistryComponent) NPCRegistryComponent->Register(*this);
  }
  // 2. The objective arrow points at enemies, never at companions.
  if (SceneObject* arrow = FindObject("arrow follow")) {
    arrowFollow1 = arrow->GetComponent<NpcArrow>();
    if (arrowFollow1 && !GetComponent<companion>()) arrowFollow1->AddNPC(gameObject());
  }
  // 3. The player again: he may have woken after this NPC.
  if (!FPSWalker) FPSWalker = PlayerLink::instance;
  if (FPSWalker) playerObj = FPSWalker->gameObject();
  // Only an empty link is filled, so a choice made in `OnEnable` stands.
  if (!playerTransform) {
    playerTransform = isShootingGoodNPC && goodNPC ? &goodNPC->transform()
                      : playerObj                  ? &playerObj->transform()
                                                   : nullptr;
  }
  // 4. Some NPCs appear only now and then.
  if (Random::Value() > randomSpawnChance) Destroy(gameObject());
}

// ---- orders ------------------------------------------------------------------------------

void AI::SpawnNPC() {
  // 1. An agent off the mesh cannot move: the NPC does not start.
  if (agent && agent->enabled() && !agent->isOnNavMesh()) {
    // A missing or disabled agent passes the test above; only an enabled agent off the mesh ends
    // up here.
    Log::Trace(
        "<color=red>NPC can't find Navmesh:</color> Please bake Navmesh for this scene or "
        "reposition NPC closer to navmesh.");
    return;
  }
  // 2. Side routines; a second start (the final charge) replaces the first ones.
  spawnTime = Now();
  // Without the stop, a second start would leave two loops playing steps over each other.
  StopRoutine("PlayFootSteps");
  StartRoutine("PlayFootSteps", PlayFootSteps());
  // When the model is this object itself, the yaw routine would overwrite the rotation that
  // `RotateTowards` sets.
  if (objectWithAnims != transform()) {
    StopRoutine("UpdateModelYaw");
    StartRoutine("UpdateModelYaw", UpdateModelYaw());
  }
  // 3. The final charge.
  if (huntPlayer) {
    // The target is set before `AttackTarget` starts, because that routine ends as soon as it
    // finds none. No idle routine is started beside it.
    factionNum = 2;
    target = playerTransform;
    targetEyeHeight = playerChestHeight();
    attackRange = 2048;
    if (target) lastVisibleTargetPosition = target->position() + upVec * targetEyeHeight;
    StartRoutine("AttackTarget", AttackTarget());
    speedAmt = runSpeed;
    if (playerObj) TravelToPoint(playerObj->transform().position());
    return;
  }
  // 4. Patrol from the first waypoint, 5. or guard the start position.
  WaypointGroup* group = waypointGroup.get();
  // `firstWaypoint` counts from 1: with five points, 3 picks `wayPoints[2]`, while 0 or 6 fails
  // the range test and the NPC guards its start position instead.
  if (!standWatch && group && firstWaypoint >= 1 && firstWaypoint <= int(group->wayPoints.size()) &&
      group->wayPoints[size_t(firstWaypoint - 1)]) {
    curWayPoint = group->wayPoints[size_t(firstWaypoint - 1)];
    speedAmt = runSpeed;
    startPosition = curWayPoint->position();
    TravelToPoint(startPosition);
    StartRoutine("Patrol", Patrol());
    return;
  }
  TravelToPoint(startPosition);
  StartRoutine("StandWatch", StandWatch());
}

// Only raises the flag. The idle routine sees it at the top of its next tick, calls `SpawnNPC` for
// the charge and ends itself, so the two never overlap.
void AI::HuntPlayer() {
  if (huntOnCallFlag) huntPlayer = true;
}

// `cancelRotate` ends a turn in progress. With `runToPos` the order outranks following in
// `StandWatch`; without it, an NPC that follows the player keeps following, and otherwise walks to
// the new post.
void AI::GoToPosition(glm::vec3 position, bool runToPos) {
  startPosition = position;
  orderedMove = runToPos;
  cancelRotate = true;
}

void AI::ChangeFaction(int faction) {
  // The old target may be a friend under the new faction, so it has to be found afresh.
  target.Reset();
  factionNum = faction;
}

void AI::CommandNPC() {
  // Presses within 0.5 s of the last toggle do not toggle again: at 0.2 s intervals, every third
  // press does.
  const double now = Now();
  // 1. Follow/stay toggle.
  if (factionNum == 1 && followOnUse && now - commandedTime > 0.5) {
    // A standing run order would otherwise outrank the follow state chosen below, and a leftover
    // cancel would end the new turn before its first step.
    orderedMove = false;
    cancelRotate = false;
    commandedTime = now;
    if (attackFinished && !turning && playerObj) {
      StartTurn(playerObj->transform().position(), 10, 2, false);
    }
    if (followPlayer) {
      PlayReply(stayFx1, stayFx2);
      // Under `StandWatch` this spot becomes the guard post; an NPC in `Patrol` goes back to its
      // waypoints instead.
      startPosition = transform().position();
      followPlayer = false;
    } else {
      PlayReply(followFx1, followFx2);
      followPlayer = true;
    }
  }
  // 2. Jokes after many quick presses.
  if (jokeFx && factionNum == 1 && followOnUse) {
    // The first press of a series starts the clock, so it always counts. Each further press must
    // come within 0.5 s of the one before; a later one resets the count and is not counted itself.
    if (jokeCount == 0) talkedTime = now;
    if (now - talkedTime < 0.5) {
      talkedTime = now;
      ++jokeCount;
      // Strictly greater: with `jokeActivate` at 33, the 34th quick press tells the joke.
      if (jokeCount > jokeActivate) {
        const AudioClip& joke = jokeFx2 && Random::Value() < 0.5f ? jokeFx2 : jokeFx;
        PlayVoice(joke, vocalVol);
        jokePlaying = now;
        jokeCount = 0;
      }
    } else {
      jokeCount = 0;
    }
  }
}

void AI::PlayReply(const AudioClip& first, const AudioClip& second) {
  // A reply never cuts off a joke, since both share one voice source.
  if ((!first && !second) || jokeIsPlaying()) return;
  const AudioClip& pick = !second ? first : !first ? second : Random::Value() < 0.5f ? first : second;
  PlayVoice(pick, vocalVol);
}

bool AI::jokeIsPlaying() const { return jokeFx && jokePlaying + jokeFx.length() >= Now(); }

void AI::PlayVoice(const AudioClip& clip, float volume) {
  if (!vocalFx || !clip) return;
  // Replaces the clip of the one voice source, so a new line takes over from the previous one.
  vocalFx->clip = clip;
  vocalFx->volume = volume;
  vocalFx->pitch = Random::Range(0.94f, 1.0f);
  vocalFx->spatialBlend = 1;
  if (vocalFx->isActiveAndEnabled()) vocalFx->Play();
}

// ---- movement ----------------------------------------------------------------------------

bool AI::agentOnMesh() const { return agent && agent->enabled() && agent->isOnNavMesh(); }

void AI::StopAgent() {
  if (agentOnMesh()) agent->Stop();
}

// Does nothing until `Shoot` has finished, which keeps the NPC in place while it fires. `SetSpeed`
// comes after `SetDestination`, because it shows movement only when a path exists or is pending.
void AI::TravelToPoint(glm::vec3 position) {
  if (!attackFinished || !agentOnMesh()) return;
  agent->SetDestination(position);
  agent->Resume();
  agent->speed = speedAmt;
  SetSpeed(speedAmt);
}

void AI::SetSpeed(float speed) {
  // A path still being planned counts: each move asks for its path again, and the agent walks
  // it from the next frame on.
  const bool path = agent && (agent->hasPath() || agent->pathPending());
  // Strictly greater, so a move at exactly `walkSpeed` walks: with the defaults, 6 runs and 1
  // walks. Without a path, either speed falls through to standing.
  if (speed > walkSpeed && path) {
    SetAnimBool("Attacking", false);
    SetAnimBool("Run", true);
    SetAnimBool("Walk", false);
    SetAnimBool("Idle", false);
    CrossFade("run");
    stepInterval = runStepTime;
  } else if (speed > 0 && path) {
    SetAnimBool("Attacking", false);
    SetAnimBool("Walk", true);
    SetAnimBool("Idle", false);
    SetAnimBool("Run", false);
    CrossFade("walk");
    stepInterval = walkStepTime;
  } else {
    // `attackTime` lies 2 s past the last shot; until then the animator is not sent to idle.
    if (attackFinished && attackTime < Now()) {
      SetAnimBool("Idle", true);
      SetAnimBool("Attacking", false);
    } else {
      SetAnimBool("Idle", false);
    }
    SetAnimBool("Walk", false);
    SetAnimBool("Run", false);
    CrossFade("idle");
    // Negative means standing: `PlayFootSteps` falls silent and `UpdateModelYaw` turns back to
    // `idleYaw`.
    stepInterval = -1;
  }
}

// The first call sets `animInit`, the second clears it, and later calls leave it false. While it
// is set, a tick waits one frame instead of 0.3 s.
void AI::InitializeAnim() {
  if (animInit || animInitialized) {
    animInit = false;
  } else {
    animInit = true;
    animInitialized = true;
  }
}

// Walks the list to and fro: three points give 0, 1, 2, 1, 0, 1. `countBackwards` holds the
// direction between calls and flips at either end. A single point returns itself, an empty list
// null; `waypointGroup` must be set.
Ref<Transform> AI::PickNextWaypoint(const Transform& /*current*/, int index) {
  const auto& points = waypointGroup->wayPoints;
  const int last = int(points.size()) - 1;
  if (last <= 0) return points.empty() ? nullptr : points[0];
  if (countBackwards) {
    if (index > 0) return points[size_t(index - 1)];
    countBackwards = false;
    return points[1];
  }
  if (index < last) return points[size_t(index + 1)];
  countBackwards = true;
  return points[size_t(index - 1)];
}

// Callers use this and `SetAnimBool` side by side; `useMecanim` decides which of them acts. A clip
// the model lacks is skipped.
void AI::CrossFade(const char* clip, float seconds) {
  if (!useMecanim && AnimationComponent && AnimationComponent->GetState(clip)) {
    AnimationComponent->CrossFade(clip, seconds);
  }
}

void AI::SetAnimBool(const char* name, bool value) {
  if (useMecanim && AnimatorComponent) AnimatorComponent->SetBool(name, value);
}

// ---- idle routines -----------------------------------------------------------------------

void AI::CollisionSetUp() {
  // For 6 s after `attackedTime` the NPC senses six times as far: 30 m becomes 180 m.
  attackRangeAmt = Now() - attackedTime < 6 ? attackRange * 6 : attackRange;
  // Tried again every tick until the player is active and has a capsule, then done once per
  // activation.
  if (collisionState || !playerObj || !playerObj->activeInHierarchy() || !FPSWalker ||
      !FPSWalker->capsule) {
    return;
  }
  for (const Ref<Collider>& c : colliders) {
    if (c) Physics::IgnoreCollision(*c, *FPSWalker->capsule);
  }
  collisionState = true;
}

bool AI::SeesOrHearsTarget() const { return (target && targetVisible) || heardPlayer || heardTarget; }

// Relies on `CollisionSetUp` having refreshed `attackRangeAmt` earlier in the same tick.
void AI::SearchClosestTarget() {
  if (NPCRegistryComponent) NPCRegistryComponent->FindClosestTarget(*this, attackRangeAmt, factionNum);
}

void AI::Stand() {
  speedAmt = 0;
  StopAgent();
  SetSpeed(0);
  SetAnimBool("Idle", attackFinished && attackTime < Now());
  SetAnimBool("Walk", false);
  SetAnimBool("Run", false);
  CrossFade("idle");
}

void AI::FollowPlayer() {
  if (!playerObj) return;
  const glm::vec3 player = playerObj->transform().position();
  const float d = glm::distance(transform().position(), player);
  if (d < pickNextDestDist) {
    Stand();
    return;
  }
  // With the default 2.5 m, the NPC stands below 2.5 m and runs beyond 5 m. In between it walks
  // only once 2 s have passed since it last ran, so it does not flicker between gaits at the
  // boundary.
  if (d > 2 * pickNextDestDist) {
    speedAmt = runSpeed;
    lastRunTime = Now();
  } else if (Now() - lastRunTime > 2) {
    speedAmt = walkSpeed;
  }
  InitializeAnim();
  TravelToPoint(player);
}

Routine AI::StandWatch() {
  while (true) {
    // 1. The final charge replaces the watch.
    if (huntPlayer) {
      SpawnNPC();
      co_return;
    }
    // 2. Look and listen; attack while a target is seen or heard.
    CollisionSetUp();
    CanSeeTarget();
    if (SeesOrHearsTarget()) {
      // The watch is suspended until the attack ends, so no guard movement competes with the
      // chase.
      co_await AttackTarget();
    } else {
      // 3. Nothing in sight: ask the registry for the nearest foe.
      SearchClosestTarget();
    }
    // 4. Movement, once no shot holds the NPC.
    if (attackTime < Now()) {
      // Following comes before the guard post unless a run order is pending.
      if (followPlayer && !orderedMove) {
        FollowPlayer();
      } else if (glm::distance(transform().position(), startPosition) > pickNextDestDist) {
        speedAmt = orderedMove ? runSpeed : walkSpeed;
        InitializeAnim();
        TravelToPoint(startPosition);
      } else {
        Stand();
      }
    }
    // 5. Next tick.
    if (animInit) {
      co_await NextFrame();
    } else {
      co_await Seconds(0.3);
    }
  }
}

Routine AI::Patrol() {
  while (true) {
    // 1. The final charge replaces the patrol; without waypoints the NPC guards instead.
    if (huntPlayer) {
      SpawnNPC();
      co_return;
    }
    WaypointGroup* group = waypointGroup.get();
    if (!curWayPoint || !group) {
      StartRoutine("StandWatch", StandWatch());
      co_return;
    }
    // 2. The waypoint being walked to.
    const glm::vec3 w = curWayPoint->position();
    const int i = group->IndexOf(*curWayPoint);
    const int last = int(group->wayPoints.size()) - 1;
    const float d = glm::distance(transform().position(), w);
    // 3. Arrival: guard the last waypoint of a one-way patrol, else take the next one.
    if (d < pickNextDestDist) {
      // A single waypoint leaves nothing to walk to, so it is guarded as well.
      if ((patrolOnce && i == last) || group->wayPoints.size() == 1) {
        speedAmt = 0;
        // `StandWatch` returns to `startPosition`, so the post has to move to this waypoint first.
        startPosition = w;
        StartRoutine("StandWatch", StandWatch());
        co_return;
      }
      // `w` still holds the reached point for the rest of this tick; the walk to the new one
      // begins on the next tick.
      curWayPoint = PickNextWaypoint(*curWayPoint, i);
      // A spawned NPC walks from its first arrival on, whatever speed it came at.
      if (spawned) walkOnPatrol = true;
    }
    // 4. Look and listen; attack while a target is seen or heard.
    CollisionSetUp();
    CanSeeTarget();
    if (SeesOrHearsTarget()) {
      co_await AttackTarget();
    } else {
      SearchClosestTarget();
    }
    // 5. Movement, once no shot holds the NPC.
    if (attackTime < Now()) {
      // True when `orderedMove` and `followPlayer` are equal. Plain following is caught first
      // below, so what remains is an order without following: run to `startPosition`, then guard
      // there.
      const bool patrolMove = !orderedMove ? !followPlayer : followPlayer;
      if (!orderedMove && followPlayer) {
        FollowPlayer();
      } else if (patrolMove) {
        speedAmt = walkOnPatrol ? walkSpeed : runSpeed;
        TravelToPoint(w);
      } else if (glm::distance(transform().position(), startPosition) > pickNextDestDist) {
        speedAmt = runSpeed;
        TravelToPoint(startPosition);
      } else {
        Stand();
        StartRoutine("StandWatch", StandWatch());
        co_return;
      }
    }
    // 6. Next tick.
    co_await Seconds(0.3);
  }
}

// ---- side routines -----------------------------------------------------------------------

Routine AI::PlayFootSteps() {
  while (true) {
    if (!footSteps.empty() && stepInterval > 0 && footstepsFx && footstepsFx->isActiveAndEnabled()) {
      footstepsFx->pitch = 1;
      footstepsFx->volume = footStepVol;
      footstepsFx->PlayOneShot(RandomClip(footSteps));
    }
    // Read again after each step, so a change of gait takes effect once the current wait is over;
    // a standing NPC is checked every frame.
    if (stepInterval > 0) {
      co_await Seconds(stepInterval);
    } else {
      co_await NextFrame();
    }
  }
}

Routine AI::UpdateModelYaw() {
  while (true) {
    const float goal = stepInterval > 0 ? movingYaw : idleYaw;
    const float step = 180.0f * Time::DeltaTime();
    // Turns at 180 degrees per second, 3 degrees in a 1/60 s frame, and lands exactly on the goal
    // once it is within one step, so the model does not swing around it.
    yawAmt = std::abs(goal - yawAmt) <= step ? goal : yawAmt + (goal > yawAmt ? step : -step);
    if (objectWithAnims) objectWithAnims->SetLocalRotation(Euler({0, yawAmt, 0}));
    co_await NextFrame();
  }
}

}  // namespace fs
