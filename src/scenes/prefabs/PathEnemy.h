#pragma once
// The path enemy: a soldier's figure (olive, on the NPC layer; its body the one object tagged
// "Flesh", its head "Head") without a soldier's behaviour, running `route` on its path mover with an `EnemyAi`;
// the route's `attackWaypoints` make it stop there and fire. It starts where it is created and
// runs onto the route from there. Its dead body is the soldier's, removed after a while.
#include <vector>

#include "platform/object/Ref.h"
#include "platform/runtime/Runtime.h"

namespace fs {

class WaypointPath;

struct PathEnemySpec {
  Ref<WaypointPath> route;
  /// Waypoint indices of the route that call `EnemyAi::Attack`.
  std::vector<int> attackWaypoints;
  /// Hit points one attack takes from the player.
  float damagePower = 10;
  /// Walking speed before the alarm, metres per second.
  float walkSpeed = 1.6f;
};

SceneObject& BuildPathEnemy(const PathEnemySpec& spec);
Prefab PathEnemyPrefab(PathEnemySpec spec);

}  // namespace fs
