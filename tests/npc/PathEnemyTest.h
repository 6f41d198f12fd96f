#pragma once
// Game tests with path enemies on the small baked level of the NPC tests: a route, the path
// enemy prefab on it, and a recorder standing in for the mission.
#include <vector>

#include "core/MissionOutcome.h"
#include "npc/EnemyAi.h"
#include "npc/NpcTest.h"
#include "npc/RecordingMission.h"
#include "platform/pathmove/PathMover.h"
#include "platform/pathmove/WaypointPath.h"
#include "scenes/prefabs/PathEnemy.h"

namespace fs::test {

class PathEnemyTest : public NpcTest {
 protected:
  PathEnemyTest() {
    route = &CreateObject("Route").AddComponent<WaypointPath>();
    route->points = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
    route->closed = true;
  }
  /// A path enemy created at `at` on the test route.
  EnemyAi& Enemy(glm::vec3 at = {0, 0, 0}, std::vector<int> attacks = {}) {
    SceneObject& e = BuildPathEnemy({.route = route, .attackWaypoints = std::move(attacks)});
    e.transform().SetPosition(at);
    return *e.GetComponent<EnemyAi>();
  }
  RecordingMission& Mission() {
    auto& m = CreateObject("Mission").AddComponent<RecordingMission>();
    MissionOutcome::Attach(m, m);
    return m;
  }
  WaypointPath* route = nullptr;
};

}  // namespace fs::test
