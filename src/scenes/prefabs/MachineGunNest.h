#pragma once
// A machine-gun nest: a ring of sandbags with a `MachineGunInstantiate` making its crews, the
// gunner's place behind the gun with its "Destination" trigger, a placeholder gun hidden at
// start, and each crew's gunner sent running to the gun from `runnerStart` when the crew's turn
// comes.
#include <glm/glm.hpp>

namespace fs {

class MachineGunInstantiate;

struct MachineGunNestSpec {
  glm::vec3 position{0};  // metres
  float yaw = 0;          // degrees; the gun points along the nest's forward
  int crews = 3;
  float gunHitPoints = 100;
  bool isEnemyCountObjective = false;
  /// Hit points one round of the gun takes from the player.
  float shotDamage = 4;
  /// Where each crew's gunner starts his run, metres.
  glm::vec3 runnerStart{0};
};

MachineGunInstantiate& BuildMachineGunNest(const MachineGunNestSpec& spec);

}  // namespace fs
