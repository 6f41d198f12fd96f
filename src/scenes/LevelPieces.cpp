/*
 * Switches on a level prop's kind and builds the matching piece under the level's content object.
 * Jeeps and deadly volumes are finished in one step. Each other kind becomes an explosive target,
 * and the soldiers listed in the same prop are then built inactive and handed to that target.
 * BuildLevelPiece is the way in, and the helpers work only from the prop and parent it passes
 * them.
 */
#include "scenes/LevelPieces.h"

#include <fmt/format.h>

#include "mission/props/GameOverTrigger.h"
#include "mission/props/MyExplosiveObject.h"
#include "platform/object/SceneObject.h"
#include "platform/pathmove/WaypointPath.h"
#include "platform/runtime/Runtime.h"
#include "scenes/prefabs/ExplosiveTargets.h"
#include "scenes/prefabs/JeepPrefab.h"
#include "scenes/prefabs/MissionProps.h"
#include "scenes/prefabs/Soldier.h"
#include "vehicles/JeepLogic.h"

namespace fs {
namespace {

// The jeep's body stands this high on its wheels when it is placed.
constexpr float kJeepRideHeight = 0.6f;
constexpr float kJeepSpeed = 8;

MyExplosiveObject& BuildTarget(const LevelProp& prop) {
  const ExplosiveTargetSpec spec{.position = prop.position, .yaw = prop.yaw, .hitPoints = prop.hitPoints, .countAsEnemy = true};
  switch (prop.kind) {
    case LevelPropKind::Computer: return MakeComputerTarget(spec);
    case LevelPropKind::JeepTarget: return MakeEnemyJeep(spec);
    case LevelPropKind::GunPost: return MakeMachineGunPost(spec);
    // Any kind without a case above is built as a helicopter, so a new target kind needs its own
    // case here.
    default: return MakeHelicopter(spec);
  }
}

// The soldiers a target calls up stand hidden at their places until it goes; each is one of
// the level's enemies.
void HoldReinforcements(const LevelProp& prop, MyExplosiveObject& target, Transform& content) {
  for (size_t i = 0; i < prop.reinforcements.size(); ++i) {
    SceneObject& soldier = BuildSoldier({.faction = 2, .hitPoints = prop.reinforcementHitPoints});
    soldier.SetName(fmt::format("Reinforcement {}", i + 1));
    soldier.transform().SetParent(&content);
    // Facing south, the side the player comes from.
    soldier.transform().SetPositionAndRotation(prop.reinforcements[i], Euler({0, 180, 0}));
    // Hidden only after its name, parent and place are set; the target then keeps a reference to
    // it. A prop with no reinforcements adds nothing to the target.
    soldier.SetActive(false);
    target.enableOtherEnemies.emplace_back(soldier);
  }
}

void BuildJeep(const LevelProp& prop, Transform& content) {
  SceneObject& route = CreateObject("JeepPath", &content);
  auto& path = route.AddComponent<WaypointPath>();
  path.curved = true;
  path.points = prop.path;
  // The route gets its points before the jeep receives it. Only the start is lifted by the ride
  // height: a prop at y 0 starts its jeep at 0.6, while the path points stay as given.
  JeepLogic& jeep = MakeJeep(path, prop.position + glm::vec3(0, kJeepRideHeight, 0), Euler({0, prop.yaw, 0}), prop.riders,
                             kJeepSpeed);
  jeep.transform().SetParent(&content);
}

}  // namespace

void BuildLevelPiece(const LevelProp& prop, Transform& content) {
  switch (prop.kind) {
    case LevelPropKind::Jeep: BuildJeep(prop, content); return;
    case LevelPropKind::DeadlyVolume:
      MakeDeadlyVolume(prop.position, prop.size).transform().SetParent(&content);
      return;
    default: {
      MyExplosiveObject& target = BuildTarget(prop);
      target.transform().SetParent(&content);
      HoldReinforcements(prop, target, content);
      return;
    }
  }
}

}  // namespace fs
