#pragma once
// A scripted runner: an enemy soldier with a `CustomRunEnemyToPoint` that rushes, senses off,
// to its destination (or, as a machine-gun runner, to the nest's) before it fights.
#include "platform/object/Ref.h"

namespace fs {

class SceneObject;
class Transform;

struct ScriptedRunnerSpec {
  Ref<Transform> destination;
  bool autoRunAtStart = true;
  bool isMachineGunEnemy = false;
  float hitPoints = 100;
  float shotDamage = 5;
};

SceneObject& BuildScriptedRunner(const ScriptedRunnerSpec& spec);

}  // namespace fs
