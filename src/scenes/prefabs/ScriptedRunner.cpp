/*
 * Builds an ordinary soldier, then adds the run component and copies the spec's destination and
 * flags into it.
 */
#include "scenes/prefabs/ScriptedRunner.h"

#include "npc/CustomRunEnemyToPoint.h"
#include "platform/object/SceneObject.h"
#include "scenes/prefabs/Soldier.h"

namespace fs {

SceneObject& BuildScriptedRunner(const ScriptedRunnerSpec& spec) {
  // Faction 2 takes the enemy branches of BuildSoldier: olive uniform, red minimap mark, no
  // companion.
  SceneObject& runner = BuildSoldier({.faction = 2, .hitPoints = spec.hitPoints, .shotDamage = spec.shotDamage});
  runner.SetName(spec.isMachineGunEnemy ? "MachineGunRunner" : "Runner");
  auto& run = runner.AddComponent<CustomRunEnemyToPoint>();
  run.destination = spec.destination;
  run.autoRunAtStart = spec.autoRunAtStart;
  run.isMachineGunEnemy = spec.isMachineGunEnemy;
  return runner;
}

}  // namespace fs
