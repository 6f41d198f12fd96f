/*
 * Takes one crew from waiting to fighting to replaced. OnEnable collects the gunner's parts and
 * hides both figures, and Start then switches his senses off. The runner's arrival puts the gunner
 * at the gun and wakes his senses, and his death hands the gun to the nest, which activates the
 * next crew. This crew's own object goes inactive a few seconds later.
 */
#include "npc/MachineGunLogic.h"

#include "npc/MachineGunInstantiate.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Collider.h"
#include "core/HitTargets.h"

namespace fs {

void MachineGunLogic::OnEnable() {
  manned_ = false;
  if (machineGun) {
    explosiveObject = machineGun->GetComponent<MissionExplosiveTarget>();
    // Beside the real gunner until he takes it.
    if (machineGunSoldier_Real) machineGun->transform().SetParent(machineGunSoldier_Real->transform().parent(), true);
    if (MissionExplosiveTarget* target = explosiveObject.get()) target->SetEnabled(true);
    if (auto* collider = machineGun->GetComponent<Collider>()) collider->SetEnabled(true);
  }
  if (SceneObject* real = machineGunSoldier_Real.get()) {
    real->SetActive(false);
    // Collected here because OnEnable runs before Start, whose Off call works on these parts.
    gunnerParts = ScriptedSenses::Of(*real);
  }
  if (machineGunSoldier_Fake) machineGunSoldier_Fake->SetActive(false);
}

void MachineGunLogic::Start() {
  instance = this;
  DisableEnemySenses();
}

void MachineGunLogic::OnDestroy() {
  if (instance.get() == this) instance.Reset();
}

// The layer changes on the crew's own object, not on the gunner's; On later changes the same
// object back.
void MachineGunLogic::DisableEnemySenses() { gunnerParts.Off(gameObject()); }

void MachineGunLogic::DisableRunEnemy_Enable_RealMachineGun_Enemy(SceneObject& runner) {
  runner.SetActive(false);
  SceneObject* real = machineGunSoldier_Real.get();
  if (machineGun && real) machineGun->transform().SetParent(&real->transform(), true);
  if (MachineGunInstantiate* nest = MachineGunInstantiate::instance.get(); nest && nest->previousMachineGun) {
    nest->previousMachineGun->SetActive(false);
  }
  // The gunner must be active before On enables his parts and calls SpawnNPC on him.
  if (real) real->SetActive(true);
  gunnerParts.On(gameObject());
  if (machineGunSoldier_Fake) machineGunSoldier_Fake->SetActive(true);
  manned_ = true;
}

void MachineGunLogic::EnableNewMachineGun() {
  MissionExplosiveTarget* target = explosiveObject.get();
  // A gun without hit points ends the chain here: no new crew is called and this one does not
  // leave.
  if (!target || target->strength() <= 0) return;
  if (machineGun) machineGun->SetActive(false);
  // Taken out of the crew so that he is not switched off with it when LeaveAfterDelay deactivates
  // its object.
  if (machineGunSoldier_Real) machineGunSoldier_Real->transform().SetParent(nullptr, true);
  if (machineGunSoldier_Fake) machineGunSoldier_Fake->SetActive(false);
  manned_ = false;
  // The gun is already inactive, but the nest still reads the remaining strength from its
  // component.
  if (MachineGunInstantiate* nest = MachineGunInstantiate::instance.get()) nest->EnableNewMachineGun(machineGun.get());
  if (lastMachineGun && machineGun) {
    // The last gun stays where it stood, on its own, its mount (first child) gone.
    machineGun->transform().SetParent(nullptr, true);
    machineGun->SetActive(true);
    if (machineGun->transform().childCount() > 0) machineGun->transform().GetChild(0).gameObject().SetActive(false);
  }
  StartRoutine("LeaveAfterDelay", LeaveAfterDelay());
}

Routine MachineGunLogic::LeaveAfterDelay() {
  co_await Seconds(kLeaveDelay);
  gameObject().SetActive(false);
}

}  // namespace fs
