#pragma once
// One crew of a machine-gun nest: a `MachineGunLogic` root with the real gunner (an enemy
// soldier standing behind the gun, whose weapon is the gun: its muzzle, flash and heavy sound,
// long bursts), a fake gunner (a figure crouched at the gun that does not fight) and the gun.
// The gunner's death asks the crew for the next one.
#include "platform/runtime/Runtime.h"

namespace fs {

struct GunCrewSpec {
  float gunHitPoints = 100;
  bool gunCountsAsEnemy = false;
  float gunnerHitPoints = 100;
  /// Hit points one round of the gun takes from the player.
  float shotDamage = 4;
};

SceneObject& BuildGunCrew(const GunCrewSpec& spec);
Prefab GunCrewPrefab(GunCrewSpec spec);

}  // namespace fs
