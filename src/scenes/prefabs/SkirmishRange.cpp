#include "scenes/prefabs/SkirmishRange.h"

#include <vector>

#include "core/Constants.h"
#include "core/HitLayers.h"
#include "npc/AI.h"
#include "npc/CharacterDamage.h"
#include "npc/EnemiesHandler.h"
#include "mission/props/MyExplosiveObject.h"
#include "npc/EnemyActivatorScript.h"
#include "npc/Good_NPC_Behaivour_Setting.h"
#include "npc/MachineGunInstantiate.h"
#include "npc/MachineGunLogic.h"
#include "npc/ZombiesHandler.h"
#include "npc/kit/NPCRegistry.h"
#include "platform/object/SceneObject.h"
#include "platform/pathmove/WaypointPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Runtime.h"
#include "player/kit/FPSPlayer.h"
#include "scenes/prefabs/DestinationTrigger.h"
#include "scenes/prefabs/KillCameraPrefab.h"
#include "scenes/prefabs/MachineGunNest.h"
#include "scenes/prefabs/PathEnemy.h"
#include "scenes/prefabs/PlayerPrefab.h"
#include "scenes/prefabs/PropParts.h"
#include "scenes/prefabs/RangeMedic.h"
#include "scenes/prefabs/ScriptedRunner.h"
#include "scenes/prefabs/Soldier.h"

namespace fs {
namespace {

using namespace skirmish;

constexpr int kLevels = 21;  // every level index plays the same staging
// A range to try things out in: the enemies' rounds sting rather than kill, and the friendly
// soldier lasts long enough to be seen at his post.
constexpr float kShotDamage = 1;
constexpr float kFriendlyHitPoints = 2000;
const Material kConcrete = Material::Opaque({0.55f, 0.55f, 0.52f, 1});

void Ground() {
  SceneObject& floor = CreateObject("Floor");
  floor.SetTag("Dirt");
  floor.transform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<BoxCollider>(glm::vec3(140, 1, 140));
  MakePart(floor.transform(), "Look", PrimitiveKind::Box, {0, 0, 0}, {140, 1, 140}, Material::Opaque({0.42f, 0.45f, 0.33f, 1}));
  CreateObject("Directional Light").transform().SetEulerAngles({50, -30, 0});
  CreateObject("NPC Manager").AddComponent<NPCRegistry>();
}

// A low concrete wall standing on the floor (solid: it stops rounds, sight and the navmesh).
void Wall(const char* name, glm::vec3 centre, glm::vec3 size) {
  SceneObject& wall = CreateObject(name);
  wall.SetTag("Stone");
  wall.transform().SetPosition(centre + glm::vec3(0, size.y / 2, 0));
  wall.AddComponent<BoxCollider>(size);
  MakePart(wall.transform(), "Look", PrimitiveKind::Box, {0, 0, 0}, size, kConcrete);
}

SceneObject& Point(const char* name, glm::vec3 at, Transform* parent = nullptr) {
  SceneObject& point = CreateObject(name, parent);
  point.transform().SetPosition(at);
  return point;
}

// The route on the left: two enemies placed on it, a spawner with two more.
void Route() {
  SceneObject& route = CreateObject("Route");
  auto& path = route.AddComponent<WaypointPath>();
  path.points = {{-16, 0, 14}, {-8, 0, 16}, {-6, 0, 24}, {-12, 0, 30}, {-18, 0, 23}};
  path.closed = true;
  const PathEnemySpec enemy{.route = path, .attackWaypoints = {1, 3}, .damagePower = 2 * kShotDamage};
  Wall("RouteCrateA", {-9, 0, 20}, {2, 1.1f, 1});
  Wall("RouteCrateB", {-15, 0, 27}, {1, 1.1f, 2});

  // The spawn points in order; the first two hold the placed enemies.
  SceneObject& holder = CreateObject("RouteSpawnPoints");
  const glm::vec3 points[kRouteEnemies] = {{-16, 0, 14}, {-6, 0, 24}, {-22, 0, 34}, {-22, 0, 12}};
  for (const glm::vec3& at : points) Point("SpawnPoint", at, &holder.transform());
  for (int i = 0; i < 2; ++i) BuildPathEnemy(enemy).transform().SetPosition(points[i]);

  auto& spawner = CreateObject("EnemiesHandler").AddComponent<EnemiesHandler>();
  spawner.enemiesModel = PathEnemyPrefab(enemy);
  spawner.enemiesLevelPositions.assign(kLevels, Ref<SceneObject>(holder));
  spawner.enemiesAlreadyCreated.assign(kLevels, 2);
  // The range's soldiers carry "Flesh" limbs too: the route's own cap is its spawn points.
  spawner.enemieslength = 1000;
}

// The covers on the right; the second opens once the first is cleared.
void Covers() {
  Wall("CoverWallA", {10, 0, 16}, {4, 1.3f, 0.4f});
  Wall("CoverWallB", {14, 0, 28}, {4, 1.3f, 0.4f});
  SceneObject& holder = CreateObject("Covers");
  auto& handler = CreateObject("ZombiesHandler").AddComponent<ZombiesHandler>();
  handler.zombiesLevelPositions.assign(kLevels, Ref<SceneObject>(holder));
  const glm::vec3 covers[2] = {{10, 0, 18}, {14, 0, 30}};
  for (int c = 0; c < 2; ++c) {
    SceneObject& cover = Point(c == 0 ? "CoverA" : "CoverB", covers[c], &holder.transform());
    cover.SetActive(false);
    for (const float x : {-1.2f, 1.2f}) {
      SceneObject& soldier = BuildSoldier({.faction = 2, .hitPoints = 100, .shotDamage = kShotDamage});
      soldier.transform().SetParent(&cover.transform(), false);
      soldier.transform().SetLocalPosition({x, 0, 0});
      soldier.transform().SetEulerAngles({0, 180, 0});
      if (c == 0) {
        // The death that clears the first cover opens the next (the kill is counted after it).
        soldier.GetComponent<CharacterDamage>()->onDie.AddListener([h = Ref<ZombiesHandler>(&handler)] {
          if (h && Constants::tempKillCounter + 1 >= Constants::zombiesInCover) h->ActiveNextCover();
        });
      }
    }
  }
  holder.SetActive(false);
}

// The squad rushing from the far end to the trigger by the path in the middle.
void RunnerSquad() {
  SceneObject& target = Point("SquadDestination", {7, 0, 12});
  MakeDestinationTrigger(target.transform().position());
  for (int i = 0; i < kRunners; ++i) {
    SceneObject& runner = BuildScriptedRunner({.destination = target.transform(), .shotDamage = kShotDamage});
    runner.transform().SetPositionAndRotation({16.0f + 2.0f * float(i), 0, 48}, Euler({0, 180, 0}));
  }
}

// The friendly soldier runs from beside the player to the wall ahead.
void FriendlySoldier() {
  Wall("PostWall", {-3, 0, 10.5f}, {2.5f, 1.1f, 0.4f});
  SceneObject& soldier = BuildSoldier({.faction = 1, .hitPoints = kFriendlyHitPoints, .shotDamage = 5});
  soldier.transform().SetPosition({-2, 0, -3});
  SceneObject& post = Point("FriendlyPost", {-3, 0, 9.2f});
  auto& setting = CreateObject("Good_NPC_Behaivour_Setting").AddComponent<Good_NPC_Behaivour_Setting>();
  setting.goodNPC = soldier;
  setting.good_NPC_GoTo_Transform = post.transform();
}

// The fight marker that leads the player toward the middle.
void FightMarker() {
  SceneObject& marker = CreateObject("FightMarker");
  marker.transform().SetPosition({3, 0, 4});
  marker.AddComponent<BoxCollider>(glm::vec3(2, 2, 2), glm::vec3(0, 1, 0)).SetTrigger(true);
  marker.SetLayer(LayerIndex(HitLayer::Pickup));
  MakePart(marker.transform(), "Ring", PrimitiveKind::Cylinder, {0, 0.02f, 0}, {1.2f, 0.04f, 1.2f}, Material::Emissive({1, 0.6f, 0.1f, 0.8f}));
  SceneObject& glow = MakePart(marker.transform(), "Glow", PrimitiveKind::Sphere, {0, 0.4f, 0}, glm::vec3(0.15f), Material::Emissive({1, 0.7f, 0.2f, 1}));
  marker.AddComponent<EnemyActivatorScript>().particle = glow;
}

// The range counts the gunners who can still come: once the gun is destroyed no further crew
// mans it, so those still waiting leave the total, and the last enemy left still gets the
// finishing shot.
void CountOnlyComingGunners(MachineGunInstantiate& nest) {
  nest.crewActivated.AddListener([n = Ref<MachineGunInstantiate>(&nest)](MachineGunLogic& crew) {
    auto* gun = crew.gameObject().GetComponentInChildren<MyExplosiveObject>(true);
    if (!gun) return;
    gun->onDestroyed.AddListener([n] {
      if (n) Constants::totalEnemies -= n->totalPrefabs - n->currentMachineGunInstance;
    });
  });
}

}  // namespace

void BuildSkirmishRange(Scene& /*scene*/) {
  Ground();
  const PlayerRig rig = MakePlayerRig();
  CreateObject("RangeMedic").AddComponent<RangeMedic>().player = Ref<FPSPlayer>(rig.player);
  Constants::totalEnemies = kEnemies;

  Route();
  Covers();
  RunnerSquad();
  FriendlySoldier();
  FightMarker();
  CountOnlyComingGunners(
      BuildMachineGunNest({.position = {0, 0, 28}, .yaw = 180, .crews = kCrews, .shotDamage = kShotDamage, .runnerStart = {4, 0, 44}}));

  MakeKillCamera(rig, true);
}

}  // namespace fs
