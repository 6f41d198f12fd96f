/*
 * Makes the nest's crews in advance and hands them out one at a time. Start fills the list and
 * marks its last crew before any is activated, then may man the gun at once. Later calls come from
 * MachineGunLogic::EnableNewMachineGun, which passes its own gun as the previous one, and each
 * listener of crewActivated gets the newly woken crew.
 */
#include "npc/MachineGunInstantiate.h"

#include "core/Constants.h"
#include "npc/MachineGunLogic.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "core/HitTargets.h"

namespace fs {

void MachineGunInstantiate::Awake() { instance = this; }

void MachineGunInstantiate::OnDestroy() {
  if (instance.get() == this) instance.Reset();
}

void MachineGunInstantiate::Start() {
  if (fakeMachineGun) fakeMachineGun->SetActive(false);
  machineGunPrefabs.clear();
  if (machineGunPrefab) {
    // Each crew is made inactive, so it wakes only when its turn comes.
    const Prefab inactive = [make = machineGunPrefab]() -> SceneObject& {
      SceneObject& crew = make();
      crew.SetActive(false);
      return crew;
    };
    for (int i = 0; i < totalPrefabs; ++i) {
      SceneObject& crew = Instantiate(inactive, transform().position(), transform().rotation());
      crew.transform().SetParent(&transform(), true);
      machineGunPrefabs.emplace_back(crew);
    }
  }
  if (!machineGunPrefabs.empty()) {
    if (auto* last = machineGunPrefabs.back()->GetComponent<MachineGunLogic>()) last->lastMachineGun = true;
  }
  if (isEnemyCountObjective) Constants::totalEnemies += 1;
  if (manAtStart) EnableNewMachineGun(nullptr);
}

void MachineGunInstantiate::EnableNewMachineGun(SceneObject* previous) {
  previousMachineGun = previous;
  // The index names the next crew, not the current one. With three crews, three calls activate 0,
  // 1 and 2; a fourth activates none.
  if (currentMachineGunInstance < int(machineGunPrefabs.size())) {
    SceneObject* crew = machineGunPrefabs[size_t(currentMachineGunInstance)].get();
    ++currentMachineGunInstance;
    if (!crew) return;
    // MachineGunLogic::OnEnable finds explosiveObject, so the crew must be active before the
    // strength is copied to it.
    crew->SetActive(true);
    auto* logic = crew->GetComponent<MachineGunLogic>();
    // The damage carries over: the new gun has what the old one had left.
    if (logic && previous && logic->explosiveObject) {
      if (auto* old = previous->GetComponent<MissionExplosiveTarget>()) logic->explosiveObject->SetStrength(old->strength());
    }
    Log::Tracef("machine gun crew {} of {}", currentMachineGunInstance, machineGunPrefabs.size());
    if (logic) crewActivated.Invoke(*logic);
  }
  once = true;
  // Restarts the timer, so a second change within the second keeps the flag set for its full time.
  StopRoutine("ClearOnce");
  StartRoutine("ClearOnce", ClearOnce());
}

Routine MachineGunInstantiate::ClearOnce() {
  co_await Seconds(kOnceSeconds);
  once = false;
}

}  // namespace fs
