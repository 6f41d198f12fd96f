#pragma once
// One crew of a machine-gun nest: the real gunner who fights, a fake figure shown at the gun,
// and the gun, which carries the mission's explosive target with its hit points and collider.
// The crew waits with the gunner's senses off until a runner reaches the nest; the gunner then
// takes the gun. When he dies (the scene binds his death to `EnableNewMachineGun`) and the gun
// still holds, the next crew takes over; the last crew leaves the gun standing on its own.
//
// Units: seconds of game time.
#include "npc/ScriptedSenses.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class MissionExplosiveTarget;
class SceneObject;

class MachineGunLogic : public Behaviour {
 public:
  /// The last crew that started.
  static inline Ref<MachineGunLogic> instance;

  Ref<SceneObject> machineGunSoldier_Real;
  Ref<SceneObject> machineGunSoldier_Fake;
  /// The gun: carries the explosive target and its collider.
  Ref<SceneObject> machineGun;
  /// Set on the last crew.
  bool lastMachineGun = false;
  /// Runtime: the real gunner's parts and the gun's damage component.
  ScriptedSenses gunnerParts;
  Ref<MissionExplosiveTarget> explosiveObject;

  /// Seconds from a replacement to this crew going away.
  static constexpr float kLeaveDelay = 3;

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  /// A runner has reached the nest: it goes, and the real gunner takes the gun.
  void DisableRunEnemy_Enable_RealMachineGun_Enemy(SceneObject& runner);
  /// The gunner has died: the next crew takes over while the gun has hit points.
  void EnableNewMachineGun();
  void DisableEnemySenses();
  /// The gunner is at the gun and fighting.
  bool manned() const { return manned_; }

 private:
  Routine LeaveAfterDelay();
  bool manned_ = false;
};

}  // namespace fs
