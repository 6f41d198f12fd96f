#pragma once
// A machine-gun nest, re-manned until its gun is destroyed: it makes its crews at start (each
// one a `MachineGunLogic` with a real gunner, a fake gunner and a gun, kept inactive) and
// activates them one after the other, each time the gunner of the last one dies while the gun
// still has hit points; the new crew's gun takes over the damage the old one had taken.
//
// Units: seconds of game time.
#include <vector>

#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Runtime.h"

namespace fs {

class MachineGunLogic;
class SceneObject;
class Transform;

class MachineGunInstantiate : public Behaviour {
 public:
  static inline Ref<MachineGunInstantiate> instance;

  /// Carried; not read.
  Ref<SceneObject> secondMachiineGun;
  /// Where a gunner runs to (the runners read it).
  Ref<Transform> destination;
  /// One gun crew.
  Prefab machineGunPrefab;
  /// A placeholder gun, hidden at start.
  Ref<SceneObject> fakeMachineGun;
  /// Crews made at start.
  int totalPrefabs = 3;
  /// Runtime: the crews in order, the next one to activate, the change guard and the gun of
  /// the crew being replaced.
  std::vector<Ref<SceneObject>> machineGunPrefabs;
  int currentMachineGunInstance = 0;
  bool once = false;
  Ref<SceneObject> previousMachineGun;
  /// The nest counts as one more enemy to kill.
  bool isEnemyCountObjective = false;
  /// The first crew takes the gun as the scene starts (else a scene event calls
  /// `EnableNewMachineGun` first).
  bool manAtStart = true;

  /// Told each time a crew is activated: the scene sends its gunner running to `destination`.
  Event<MachineGunLogic&> crewActivated;

  /// Seconds `once` stays set after a crew change.
  static constexpr float kOnceSeconds = 1;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Activates the next crew, whose gun takes the hit points of `previous` (none for the first).
  void EnableNewMachineGun(SceneObject* previous);

 private:
  Routine ClearOnce();
};

}  // namespace fs
