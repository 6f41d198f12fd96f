#pragma once
// The behaviour of a soldier NPC: it stands guard or patrols, follows the player when it is a
// friendly soldier, notices the player or a hostile NPC by sight and by the noise of gunfire,
// chases, turns and fires through its NPC attack, searches for a lost target and gives up, and
// charges the player with unlimited range once few enemies remain.
//
// It runs as waiting routines: one idle routine at a time (`StandWatch` or `Patrol`, a tick
// every 0.3 s) that hands over to `AttackTarget` while a target is seen or heard, and two side
// routines for the NPC's whole life (`PlayFootSteps`, `UpdateModelYaw`). Health and death are
// `CharacterDamage`, on the same object.
//
// Units: metres, seconds (game time unless said), degrees.
#include <vector>

#include <glm/glm.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/physics/Physics.h"

namespace fs {

class Animation;
class Animator;
class AudioSource;
class CharacterDamage;
class Collider;
class NavAgent;
class NPCAttack;
class NPCRegistry;
class NPCSpawner;
class NpcArrow;
class PlayerLink;
class SceneObject;
class Transform;
class WaypointGroup;

class AI : public Behaviour {
 public:
  // ---- roles and links -------------------------------------------------------------------
  /// This enemy treats `goodNPC` as "the player".
  bool isShootingGoodNPC = false;
  /// Mounted machine gun: keeps the `searchMask` it was given.
  bool isMachineGunNPC = false;
  Ref<SceneObject> goodNPC;
  /// Made by an NPC spawner, which starts it.
  bool spawned = false;
  Ref<SceneObject> playerObj;
  /// What this NPC treats as the player: the player body, or `goodNPC`.
  Ref<Transform> playerTransform;
  Ref<SceneObject> NPCMgrObj;
  /// The player's body mover, stance and weapon state.
  Ref<PlayerLink> FPSWalker;
  Ref<NPCAttack> NPCAttackComponent;
  Ref<CharacterDamage> CharacterDamageComponent;
  Ref<NPCSpawner> NPCSpawnerComponent;
  Ref<NPCRegistry> NPCRegistryComponent;
  /// The `AI` of the current target when it is an NPC.
  Ref<AI> TargetAIComponent;
  Ref<NavAgent> agent;
  std::vector<Ref<Collider>> colliders;
  /// Collisions with the player's capsule are switched off.
  bool collisionState = false;
  Ref<NpcArrow> arrowFollow1;
  /// Joins the final charge when `CharacterDamage::OnKill` fires.
  bool huntOnCallFlag = false;

  // ---- animation and movement ------------------------------------------------------------
  Ref<Animation> AnimationComponent;
  Ref<Animator> AnimatorComponent;
  /// Drive the animator's bools (true) or the legacy clips (false).
  bool useMecanim = false;
  /// The animated model; its yaw is driven by `UpdateModelYaw` when it is not this object.
  Ref<Transform> objectWithAnims;
  /// Chance (0..1) that the NPC stays in the scene at start.
  float randomSpawnChance = 1;
  /// Agent speeds, metres per second.
  float runSpeed = 6;
  float walkSpeed = 1;
  float walkAnimSpeed = 1;
  float runAnimSpeed = 1;
  /// Speed chosen for the next move.
  float speedAmt = 1;
  double lastRunTime = 0;
  float idleYaw = 0;
  float movingYaw = 0;
  float yawAmt = 0;
  /// Arrival distance for waypoints, the start position and following.
  float pickNextDestDist = 2.5f;
  /// Guard post: where `StandWatch` returns to.
  glm::vec3 startPosition{0};
  double spawnTime = 0;
  Ref<Transform> myTransform;
  glm::vec3 upVec{0, 1, 0};
  bool animInit = false;
  bool animInitialized = false;

  // ---- orders and patrol -----------------------------------------------------------------
  /// 1 the player's side, 2 enemy of the player and of faction 1, 3 enemy of everyone.
  int factionNum = 1;
  /// Player hits never make this NPC target the player.
  bool ignoreFriendlyFire = false;
  bool playerAttacked = false;
  double attackedTime = -16;
  /// Charge the player with unlimited range.
  bool huntPlayer = false;
  bool patrolOnce = false;
  bool walkOnPatrol = true;
  Ref<Transform> curWayPoint;
  Ref<WaypointGroup> waypointGroup;
  /// 1-based index of the first waypoint.
  int firstWaypoint = 1;
  /// Guard the start position even when a waypoint group is set.
  bool standWatch = false;
  bool followPlayer = false;
  /// The player's use action toggles following.
  bool followOnUse = false;
  /// Run to `startPosition` on order.
  bool orderedMove = false;
  double commandedTime = 0;
  double talkedTime = 0;
  bool countBackwards = false;

  // ---- sound -----------------------------------------------------------------------------
  float vocalVol = 0.7f;
  AudioClip stayFx1, stayFx2, followFx1, followFx2;
  AudioClip jokeFx, jokeFx2;
  /// Presses needed for a joke.
  int jokeActivate = 33;
  double jokePlaying = 0;
  int jokeCount = 0;
  std::vector<AudioClip> tauntSnds, alertSnds;
  /// Cut the voice when firing.
  bool cancelAttackTaunt = false;
  double lastTauntTime = 0;
  float tauntDelay = 2;
  float tauntChance = 0.5f;
  float tauntVol = 0.7f;
  float alertVol = 0.7f;
  bool alertTaunt = false;
  Ref<AudioSource> vocalFx;
  Ref<AudioSource> footstepsFx;
  std::vector<AudioClip> footSteps;
  float footStepVol = 0.5f;
  float walkStepTime = 1;
  float runStepTime = 1;
  /// Current step interval; −1 when standing.
  float stepInterval = -1;

  // ---- combat ----------------------------------------------------------------------------
  /// Within this the NPC stops and fires.
  float shootRange = 15;
  /// Sight range; 2048 for a charging NPC.
  float attackRange = 30;
  /// Range at which gunfire is heard.
  float listenRange = 30;
  /// Minimum pause after a shot.
  float shotDuration = 0;
  float shootAnimSpeed = 1;
  /// Effective sight range this tick.
  float attackRangeAmt = 30;
  /// Range factor for a crouching or prone player (registry search).
  float sneakRangeMod = 0.4f;
  /// Fires only when the target is within this angle of the forward direction.
  float shootAngle = 3;
  float delayShootTime = 0.35f;
  float randShotDelay = 0.75f;
  /// Eye point above the origin.
  float eyeHeight = 0.4f;
  Ref<Transform> target;
  bool targetVisible = false;
  glm::vec3 targetPos{0};
  /// Counts as attacking until this time.
  double attackTime = -16;
  bool attackFinished = true;
  bool turning = false;
  bool cancelRotate = false;
  float targetDistance = 0;
  glm::vec3 targetDirection{0};
  std::vector<RaycastHit> hits;
  bool sightBlocked = false;
  bool playerIsBehind = false;
  float targetEyeHeight = 0;
  /// The target is the player's leaning object.
  bool pursueTarget = false;
  glm::vec3 lastVisibleTargetPosition{0};
  /// The attack keeps searching until this time.
  double timeout = 0;
  bool heardPlayer = false;
  bool heardTarget = false;
  /// Retaliation already happened.
  bool damaged = false;
  uint32_t searchMask = 0;
  RaycastHit attackHit;

  // ---- lifecycle -------------------------------------------------------------------------
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // ---- orders ----------------------------------------------------------------------------
  /// Starts the behaviour (at activation, by a spawner, or as the final charge).
  void SpawnNPC();
  /// Joins the final charge when `huntOnCallFlag` is set.
  void HuntPlayer();
  void GoToPosition(glm::vec3 position, bool runToPos);
  void ChangeFaction(int faction);
  /// The player's use action: follow/stay toggle, and a joke after many quick presses.
  void CommandNPC();

  // ---- movement --------------------------------------------------------------------------
  void TravelToPoint(glm::vec3 position);
  /// Picks the animation and step interval for a speed.
  void SetSpeed(float speed);
  /// Makes the first move of the NPC's life be followed by a one-frame tick.
  void InitializeAnim();
  /// The waypoint after `current` (index `index`), walking the list back and forth.
  Ref<Transform> PickNextWaypoint(const Transform& current, int index);

  // ---- perception and attack -------------------------------------------------------------
  /// Sight and hearing: may change `target`; sets `targetVisible`, `heardPlayer`,
  /// `heardTarget` and `timeout`.
  void CanSeeTarget();
  /// Runs to the target's current position.
  void SearchTarget();

  // ---- routines --------------------------------------------------------------------------
  Routine StandWatch();
  Routine Patrol();
  Routine AttackTarget();
  Routine Shoot();
  /// Turns about the vertical axis toward `position` at `rotationSpeed` for at most
  /// `turnTime`; with `attacking` the aim follows the target.
  Routine RotateTowards(glm::vec3 position, float rotationSpeed, float turnTime, bool attacking);
  Routine PlayFootSteps();
  Routine UpdateModelYaw();

  /// Eye point, world space.
  glm::vec3 eyePosition() const;
  /// Whether this NPC's faction fights `other`'s.
  static bool Hostile(int faction, int other);

 private:
  // Tick pieces shared by the idle routines.
  Routine SpawnOnNextFrame();
  void CollisionSetUp();
  bool SeesOrHearsTarget() const;
  void SearchClosestTarget();
  void FollowPlayer();
  void Stand();
  void StartTurn(glm::vec3 position, float rotationSpeed, float turnTime, bool attacking);
  void StopAgent();
  bool agentOnMesh() const;
  bool targetIsPlayer() const;
  bool targetIsLean() const;
  bool targetIsEnabledNpc() const;
  float playerChestHeight() const;
  void PlayVoice(const AudioClip& clip, float volume);
  /// Plays one of two voice replies, each with chance 0.5.
  void PlayReply(const AudioClip& first, const AudioClip& second);
  bool jokeIsPlaying() const;
  void CrossFade(const char* clip, float seconds = 0.3f);
  void SetAnimBool(const char* name, bool value);

  uint32_t onKillListener_ = 0;
};

}  // namespace fs
