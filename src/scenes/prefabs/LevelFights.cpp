#include "scenes/prefabs/LevelFights.h"

#include <fmt/format.h>

#include "mission/LevelData.h"
#include "mission/LevelTable.h"
#include "npc/EnemiesHandler.h"
#include "npc/MachineGunInstantiate.h"
#include "platform/object/SceneObject.h"
#include "platform/pathmove/WaypointPath.h"
#include "platform/runtime/Runtime.h"
#include "scenes/prefabs/DestinationTrigger.h"
#include "scenes/prefabs/MachineGunNest.h"
#include "scenes/prefabs/PathEnemy.h"
#include "scenes/prefabs/ScriptedRunner.h"

namespace fs {
namespace {

// Hit points one attack of a path enemy, or one round of a nest's gun, takes from the player.
constexpr float kPathEnemyDamage = 6;
constexpr float kGunDamage = 3;

// The spawner's holder lists a point per enemy of the level: the ones already placed stand for
// the enemies there at the start, the route's spawn points follow for the ones it sends.
void Spawner(const LevelRoute& route, const PathEnemySpec& enemy, int levelIndex, int total, Transform& content) {
  SceneObject& holder = CreateObject("RouteSpawnPoints", &content);
  const int already = total - route.spawned;
  for (int i = 0; i < total; ++i) {
    const glm::vec3 at = i < already ? route.points.front() : route.spawnPoints[static_cast<size_t>(i - already)];
    CreateObject(fmt::format("SpawnPoint {}", i + 1), &holder.transform()).transform().SetPosition(at);
  }
  auto& spawner = CreateObject("EnemiesHandler", &content).AddComponent<EnemiesHandler>();
  spawner.enemiesModel = PathEnemyPrefab(enemy);
  spawner.enemiesLevelPositions.assign(static_cast<size_t>(levelIndex) + 1, Ref<SceneObject>());
  spawner.enemiesLevelPositions[static_cast<size_t>(levelIndex)] = holder;
  spawner.enemiesAlreadyCreated.assign(static_cast<size_t>(levelIndex) + 1, 0);
  spawner.enemiesAlreadyCreated[static_cast<size_t>(levelIndex)] = already;
  // The level's soldiers carry "Flesh" limbs too: the route's own cap is its spawn points.
  spawner.enemieslength = 1000;
  holder.SetActive(false);
}

void Route(const LevelRoute& route, size_t index, int levelIndex, int total, Transform& content) {
  SceneObject& object = CreateObject(fmt::format("Route {}", index + 1), &content);
  auto& path = object.AddComponent<WaypointPath>();
  path.points = route.points;
  path.closed = route.closed;
  const PathEnemySpec enemy{.route = path, .attackWaypoints = route.attackWaypoints, .damagePower = kPathEnemyDamage};
  // The placed ones start spread along the route, each on a waypoint of its own.
  for (int i = 0; i < route.placed; ++i) {
    SceneObject& e = BuildPathEnemy(enemy);
    e.transform().SetParent(&content);
    e.transform().SetPosition(route.points[static_cast<size_t>(i) % route.points.size()]);
  }
  if (route.spawned > 0) Spawner(route, enemy, levelIndex, total, content);
}

}  // namespace

void BuildLevelFights(const LevelEntry& level, int levelIndex, int mode, Transform& content) {
  const int total = LevelTableRow(mode, levelIndex).totalEnemies;
  for (size_t i = 0; i < level.routes.size(); ++i) Route(level.routes[i], i, levelIndex, total, content);
  for (const LevelNest& n : level.nests) {
    MachineGunInstantiate& nest = BuildMachineGunNest(
        {.position = n.position, .yaw = n.yaw, .crews = n.crews, .gunHitPoints = n.gunHitPoints, .shotDamage = kGunDamage,
         .runnerStart = n.runnerStart});
    nest.transform().SetParent(&content);
  }
  for (const LevelRunner& r : level.runners) {
    SceneObject& target = CreateObject("RunnerDestination", &content);
    target.transform().SetPosition(r.destination);
    MakeDestinationTrigger(r.destination).transform().SetParent(&content);
    SceneObject& runner = BuildScriptedRunner({.destination = target.transform()});
    runner.transform().SetParent(&content);
    runner.transform().SetPositionAndRotation(r.position, Euler({0, 180, 0}));
  }
}

}  // namespace fs
