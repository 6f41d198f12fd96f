#pragma once
// One weapon of the player's rig (one on every weapon slot object): firing cadence, spread,
// recoil, reload, ammunition, the muzzle flash, zoom through the sights or a scope, the hit
// dispatch of every round, and the late-frame aim ray with the crosshair colour, auto fire and
// time-bomb defusing. A grenade slot throws grenades instead of firing rounds.
//
// Times are seconds of game time, angles degrees, distances metres.
#include <string>

#include <glm/glm.hpp>

#include "core/Hit.h"
#include "core/HitLayers.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Runtime.h"
#include "player/GunTable.h"

namespace fs {

class Animation;
class AudioSource;
class CameraControl;
class FPSPlayer;
class FPSRigidBodyWalker;
class Image;
class InputControl;
class Ironsights;
class PlayerWeapons;
class SceneObject;
class SmoothMouseLook;
class TimeBombTarget;
class Transform;
class WeaponEffects;

/// The gun of a slot the gun table has not configured yet: the table's defaults with the rifle's
/// shot sound.
inline GunSpec UnconfiguredGun() {
  GunSpec gun;
  gun.shotSound = "shot_rifle";
  return gun;
}

class WeaponBehavior : public Behaviour {
 public:
  /// The layer of the player's own body: the player's rays never stop on it, and it is one of
  /// the layers the soldiers' sight and rounds test, so they can see and hit him.
  static constexpr int kPlayerLayer = LayerIndex(HitLayer::Player);
  /// Layers the player's rounds and aim ray test.
  static constexpr uint32_t kShotMask = Physics::kDefaultRaycastLayers & ~LayerBit(kPlayerLayer);
  /// What a body hit takes from a zombie or a free-mode civilian, whatever the gun.
  static constexpr float kBodyHitDamage = 350;
  /// What a head shot takes: enough for any soldier, zombie or civilian.
  static constexpr float kHeadShotDamage = 1000;

  // ---- inventory flags (the rig reads and writes these) -----------------------------------
  bool haveWeapon = false;        // owned
  bool selectable = true;         // reached by next/previous and a normal switch
  bool droppable = true;
  bool addsToTotalWeaps = true;   // counts toward the rig's total
  bool dropWillDupe = false;      // dropping it would leave a copy in the world
  int weaponNumber = 0;

  // ---- ammunition ---------------------------------------------------------------------------
  int ammo = 0;              // reserve
  int maxAmmo = 0;
  int bulletsLeft = 0;       // in the clip
  int bulletsPerClip = 0;    // clip size
  int bulletsToReload = 0;   // rounds one reload puts in
  int bulletsReloaded = 0;   // rounds the last reload put in
  /// The weapon never reloads (grenades, melee).
  bool nonReloadWeapon = false;

  // ---- firing -------------------------------------------------------------------------------
  /// The gun this slot holds, as the gun table gives it (`Configure`): damage, rate, spread,
  /// recoil, range, pellets, reload time, zoom, sound and the way it is held.
  GunSpec gun = UnconfiguredGun();
  /// True while a shot's cycle runs (switching is blocked meanwhile).
  bool shooting = false;

  // ---- melee --------------------------------------------------------------------------------
  float offhandMeleeDamage = 50;
  bool meleeActive = false;
  /// Non-zero for melee weapons.
  float meleeSwingDelay = 0;
  /// Metres a melee swing reaches, and seconds from the button to the blow.
  float meleeRange = 1.6f;
  float meleeWindUp = 0.15f;

  // ---- objects of the slot ----------------------------------------------------------------
  Ref<SceneObject> muzzleFlash;
  bool useLight = false;
  Ref<SceneObject> lightConeMesh, spotlightObj, pointLightObj;
  /// Thrown into the world when the weapon is dropped; empty for none.
  Prefab weaponDropObj;
  /// The drawn part of the weapon (with its animation player).
  Ref<SceneObject> weaponMesh;
  /// The view model's clips, when it has them: "fire" played at each shot, "reload" stretched
  /// over the reload time.
  Ref<Animation> viewMotion;

  // ---- grenades and off-hand throws ---------------------------------------------------------
  /// This slot throws grenades (the off-hand throw brings it up).
  bool throwsGrenades = false;
  /// The weapon comes back after an off-hand throw (it is raised faster).
  bool offhandThrowWep = false;
  /// The grenade object thrown, and the speed it leaves the hand with.
  Prefab grenadeObj;
  float throwSpeed = 14;
  bool sprintState = false;
  bool fireOnReleaseState = false;
  bool pullAnimState = false;
  bool releaseAnimState = false;
  float fireHoldTimer = 0;
  float fireHoldMult = 0;

  // ---- links -------------------------------------------------------------------------------
  Ref<FPSPlayer> FPSPlayerComponent;
  Ref<InputControl> InputComponent;
  Ref<FPSRigidBodyWalker> FPSWalkerComponent;
  Ref<PlayerWeapons> PlayerWeaponsComponent;
  Ref<SmoothMouseLook> MouseLookComponent;
  Ref<Ironsights> IronsightsComponent;
  Ref<CameraControl> CameraControlComponent;
  Ref<WeaponEffects> WeaponEffectsComponent;
  Ref<Transform> myTransform, mainCamTransform;
  Ref<Image> crossHair;
  Ref<AudioSource> aSource;

  // ---- aim ---------------------------------------------------------------------------------
  /// Latest hit of the aim ray, and whether it hit at all.
  RaycastHit hitEnemy;
  bool aimHit = false;
  Ref<TimeBombTarget> timeBomb;

  /// Takes the values of a row of the gun table (ammunition starts full in the clip).
  void Configure(const GunSpec& gun);

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

  /// Brings the weapon up: the rig calls it on the weapon that comes into hand.
  void InitializeWeapon();
  /// Fires once now: sets the fired flag, then fires a round (or clicks when empty).
  void Fire();
  /// Fires when the weapon's cadence, clip and reload allow it; true when it fired.
  bool TryFire();
  /// Starts the "Reload" routine when the clip is not full and there is a reserve.
  void StartReload();
  bool isReloading() const { return reloading_; }
  /// Dispatches one ray's hit to what it hit. `isSecondCast` marks the second ray of a round
  /// that passes through.
  void HitObject(const RaycastHit& hit, glm::vec3 direction, bool isSecondCast);
  /// Where the iron sights put the drawn weapon this frame (bob, switch, kick) and whether the
  /// view is zoomed.
  void SetViewOffset(glm::vec3 offset, bool zoomed);

 private:
  // Phases of `Update`.
  void HandleZoom();
  void HandleTrigger();
  void HandleGrenade();
  // Phases of `LateUpdate`.
  void ShowScope();
  void AimRay();
  void ColourCrosshair(const Collider& collider);
  void DefuseTimeBomb(const Collider& collider);

  void FireRounds();
  /// Whether the scene's finishing shot takes this round over (its first ray's `hit`).
  bool TakenAsFinishingShot(const RaycastHit& hit);
  void ThrowGrenade();
  /// Plays the view model's clip `name` from its start over `seconds` (its own length at 0).
  void PlayViewMotion(const char* name, float seconds);
  void Recoil();
  void PlayShot(const char* fallback);
  /// Sends `amount` of damage to what the object's layer says it is.
  void DispatchLayer(SceneObject& target, const Hit& shot);
  void DispatchHead(SceneObject& target, Collider& collider, glm::vec3 direction);
  glm::vec3 ShotDirection() const;
  /// Where the shooter stands: the main camera.
  glm::vec3 AttackerPosition() const;
  Routine ReloadRoutine();
  Routine FlashRoutine();
  Routine GrenadeThrown();
  Routine MeleeSwing();

  double nextFireTime_ = 0;
  bool triggerWasHeld_ = false;
  bool reloading_ = false;
  bool scopeShown_ = false;
  glm::vec3 meshBase_{0};
  bool meshBaseTaken_ = false;
};

}  // namespace fs
