#pragma once
// The player's weapon inventory on the weapon rig: which slots the player owns, which one is in
// hand, switching between them (next, previous, direct, holster), dropping them, off-hand
// grenade throws, the gun chosen in the menu or claimed in a mission, and the ammunition
// counters of the mission screen.
//
// A slot's index in `weaponOrder` is its weapon number. Slot 0 is the empty hands; `backupWeapon`
// is never droppable nor counted. Times are seconds of game time.
#include <vector>

#include <glm/glm.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Animation;
class AudioSource;
class CameraControl;
class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class Ironsights;
class SceneObject;
class Text;
class Transform;
class WeaponBehavior;

class PlayerWeapons : public Behaviour {
 public:
  /// Seconds a switch lasts, and a sprint change.
  static constexpr double kSwitchSeconds = 0.87;
  static constexpr double kSprintSwitchSeconds = 0.44;

  Ref<SceneObject> playerObj;  // scene
  Ref<SceneObject> cameraObj;  // scene
  Ref<InputControl> InputComponent;
  Ref<FPSRigidBodyWalker> FPSWalkerComponent;
  Ref<FPSPlayer> FPSPlayerComponent;
  Ref<Ironsights> IronsightsComponent;
  Ref<CameraControl> CameraControlComponent;
  Ref<WeaponBehavior> CurrentWeaponBehaviorComponent;
  Ref<WeaponBehavior> GrenadeWeaponBehaviorComponent;
  Ref<Animation> WeaponMeshAnimationComponent, WeaponObjAnimationComponent, CurWeaponObjAnimationComponent,
      CameraAnimationComponent;

  int firstWeapon = 0;  // scene
  int maxWeapons = 10;
  int backupWeapon = 1;
  int grenadeWeapon = 0;
  int totalWeapons = 0;
  int currentWeapon = 0;
  int currentGrenade = 0;
  std::vector<Ref<SceneObject>> weaponOrder;   // scene
  std::vector<Ref<SceneObject>> grenadeOrder;  // scene
  std::vector<Ref<WeaponBehavior>> weaponBehaviors;
  Ref<SceneObject> ammoGuiObjInstance;
  Ref<Transform> myTransform, mainCamTransform;
  glm::vec4 waterMuzzleFlashColor{0.6f, 0.7f, 0.8f, 1}, shadeColor{0.5f, 0.5f, 0.5f, 1};

  double switchTime = -1e9;
  double sprintSwitchTime = -1e9;
  bool switching = false;
  bool displayingGrenade = false;
  double grenDisplayTime = -1e9;
  bool sprintSwitching = false;
  bool proneMove = false;
  bool dropWeapon = false;
  bool deadDropped = false;
  AudioClip changesnd;  // scene
  bool audioPaused = false;
  std::vector<Ref<AudioSource>> aSources;
  Ref<AudioSource> aSource;
  Ref<Transform> sunLightObj;
  int prevWepToGrenIndex = 0;
  bool pullGrenadeState = false, grenadeThrownState = false, offhandThrowActive = false;
  float shellParentTime = 0.5f, shellDzParentTime = 0.1f, shellBtParentTime = 0.2f;
  Ref<Text> totalBullets, remaingBullets;  // scene
  int handWeapon = 0;
  int claimedGunIndex = 0;
  bool isClaimingGun = false;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  /// Builds the inventory from the scene, the menu's gun and the mode. Runs when the rig
  /// starts; the weapon-claim flow runs it again.
  void Initialize();
  /// Starts a switch to `index` (see the refusals in the source); never awaited.
  void SelectWeapon(int index, bool isOffhandThrow = false, bool endOffhandThrow = false);
  void DropWeapon(int slot);
  void UpdateTotalWeapons();
  /// Gives the menu gun (or finishes a claim) and scrolls to it.
  void Temp();
  /// Claim index `k` gives slot k + 1, 2.5 s later.
  void ClaimGun(int k);
  void GiveAllWeaponsAndAmmo();
  void stopGunChange();
  void AssignGrenadeCounter();

  /// The behaviour of a slot, or nullptr for a slot out of range or without one.
  WeaponBehavior* Slot(int index) const;

 private:
  Routine SelectWeaponRoutine(int index, bool isOffhandThrow, bool endOffhandThrow);
  Routine ClaimIt(int k);
  Routine DisplayGrenadeSwitch();
  // Phases of `Update`.
  void ShowAmmo();
  bool WeaponInputAllowed() const;
  void ChooseGrenade();
  void OffhandThrow();
  void DropOrCycle();
  void CycleWeapons();
  void DirectChoice();
  void FollowGameTime();
  /// Sets the slot's sprint pose (by the weapon's pistol-sprint flag); a `speed` of 0 keeps
  /// the state's speed.
  void SprintAnimation(SceneObject& slot, const WeaponBehavior& weapon, float normalizedTime, float speed,
                       bool crossFade);
  void GunChange(float value);
  int LastSlot() const { return int(weaponOrder.size()) - 1; }
  glm::vec3 PlayerForward() const;
};

}  // namespace fs
