/*
 * Turns a level's data into scene objects in two independent steps. BuildLevelPlace lays the
 * blocks of the surroundings; BuildLevelContents adds soldiers and props, most of them under the
 * given content object. Props that the mission must find again are entered in the loot placer, by
 * level index. The broken road is made ahead of the other props, because barrels and the bridge
 * refer to it.
 */
#include "scenes/LevelContent.h"

#include <fmt/format.h>

#include "mission/props/BarrelDestroy.h"
#include "mission/props/BridgeRuins.h"
#include "mission/props/TimeBomb.h"
#include "mission/props/PickLoot.h"
#include "mission/props/TriggerEnterCheckForPickUps.h"
#include "npc/AI.h"
#include "npc/kit/BodyPartDamage.h"
#include "npc/kit/WaypointGroup.h"
#include "platform/object/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"
#include "player/kit/ExplosiveObject.h"
#include "scenes/LevelPieces.h"
#include "scenes/prefabs/CivilianPrefabs.h"
#include "scenes/prefabs/MissionProps.h"
#include "scenes/prefabs/PropParts.h"
#include "scenes/prefabs/SceneryModels.h"
#include "scenes/prefabs/Soldier.h"
#include "modes/CageCivilians.h"

namespace fs {
namespace {

// Seconds of fuse a level's bomb gives once the player starts on it.
constexpr float kBombFuse = 30;

// The match is exact, and any other name, an empty one included, gives a box.
PrimitiveKind ShapeKind(const std::string& shape) {
  if (shape == "sphere") return PrimitiveKind::Sphere;
  if (shape == "capsule") return PrimitiveKind::Capsule;
  if (shape == "cylinder") return PrimitiveKind::Cylinder;
  return PrimitiveKind::Box;
}

// Primitives are 1 m boxes, or 1 m across and 2 m tall along Y: a block's size is its extent.
glm::vec3 ScaleFor(PrimitiveKind kind, glm::vec3 size) {
  // A cylinder of size {2, 6, 2} gets the scale {2, 3, 2}: 2 m of primitive times 3 makes the 6 m
  // asked for.
  if (kind == PrimitiveKind::Capsule || kind == PrimitiveKind::Cylinder) return {size.x, size.y / 2, size.z};
  return size;
}

// Places one soldier and sets up its AI. Faction 1 follows the player; a patrol, if there is one,
// becomes a group of waypoints in the order of the data. The index only numbers the group's name.
void BuildSoldier(const LevelSoldier& s, Transform& content, int index) {
  SoldierSpec spec;
  spec.faction = s.faction;
  spec.hitPoints = s.hitPoints;
  SceneObject& soldier = BuildSoldier(spec);
  soldier.transform().SetParent(&content);
  soldier.transform().SetPositionAndRotation(s.position, Euler({0, s.yaw, 0}));
  AI* ai = soldier.GetComponent<AI>();
  if (!ai) return;
  if (s.faction == 1) ai->followPlayer = true;
  if (s.patrol.empty()) return;
  SceneObject& group = CreateObject(fmt::format("Waypoints {}", index + 1), &content);
  auto& waypoints = group.AddComponent<WaypointGroup>();
  for (size_t i = 0; i < s.patrol.size(); ++i) {
    SceneObject& w = CreateObject(fmt::format("Waypoint {}", i + 1), &group.transform());
    w.transform().SetPosition(s.patrol[i]);
    waypoints.wayPoints.emplace_back(w.transform());
  }
  ai->waypointGroup = waypoints;
}

// The pickup slot of the loot placer that the mission controller shows, by level index.
struct PickupSlotOfLevel {
  int levelIndex;
  // A pointer to member, so the table can name the field without having a PickLoot at hand;
  // PickupSlot applies it to the actual one.
  Ref<SceneObject> PickLoot::*slot;
};
// Indices count from 0 while the field names count from 1, so index 1 goes with Level_2.
constexpr PickupSlotOfLevel kPickupSlots[] = {
    {1, &PickLoot::timeBombPickUp_Level_2},  {3, &PickLoot::sniperPickUp_Level_4},
    {5, &PickLoot::sniperPickUp_Level_6},    {7, &PickLoot::sniperPickUp_Level_8},
    {11, &PickLoot::keyPickUp_Level_12},     {12, &PickLoot::sniperPickUp_Level_13},
    {14, &PickLoot::sniperPickUp_Level_15},  {16, &PickLoot::sniperPickUp_Level_17},
};

// Returns the address of the field itself, so that the caller can assign to it, or nullptr for a
// level that has no slot.
Ref<SceneObject>* PickupSlot(PickLoot& loot, int levelIndex) {
  for (const PickupSlotOfLevel& entry : kPickupSlots) {
    if (entry.levelIndex == levelIndex) return &(loot.*entry.slot);
  }
  return nullptr;
}

// The pickup is made in any case; it is only entered in the loot placer if the level has a slot. A
// level has one slot at most, so a later pickup replaces an earlier one there.
void BuildPickup(ObjectivePickupKind kind, const LevelProp& p, int levelIndex, PickLoot& loot) {
  SceneObject& pickup = MakeObjectivePickup(kind, p.position).gameObject();
  if (Ref<SceneObject>* slot = PickupSlot(loot, levelIndex)) *slot = pickup;
}

}  // namespace

void BuildLevelPlace(const LevelEntry& level) {
  Transform& place = CreateObject("Place").transform();
  for (size_t i = 0; i < level.blocks.size(); ++i) {
    const LevelBlock& b = level.blocks[i];
    const PrimitiveKind kind = ShapeKind(b.shape);
    // A round block stands in the way as its bounding box.
    SceneObject& block = MakePart(place, fmt::format("Block {}", i + 1), kind, b.position, ScaleFor(kind, b.size),
                                  Material::Opaque(glm::vec4(b.colour, 1)), b.solid, b.rotation);
    DressLevelBlock(block, b);
  }
}

// Goes through the props twice, first for the broken road alone and then for the rest. The bridge
// object is passed in and already exists, so barrels can refer to it even when they come before it
// in the list.
void BuildLevelContents(const LevelEntry& level, int levelIndex, Transform& content, PickLoot& loot,
                        SceneObject& bridge) {
  for (size_t i = 0; i < level.soldiers.size(); ++i) BuildSoldier(level.soldiers[i], content, static_cast<int>(i));

  // Stays null in a level without a broken road; barrels are then made without one and the bridge
  // gets no ruins.
  SceneObject* brokenRoad = nullptr;
  for (const LevelProp& p : level.props) {
    if (p.kind == LevelPropKind::BrokenRoad) brokenRoad = &MakeBrokenRoad(p.position, p.yaw);
  }
  // The list only ever grows, so entries of other levels are kept. With 2 entries and index 4 it
  // becomes 5 long, which the loot points below need before they write to their level's entry.
  if (static_cast<int>(loot.lootSpawnPoints.size()) <= levelIndex) loot.lootSpawnPoints.resize(levelIndex + 1);
  for (const LevelProp& p : level.props) {
    switch (p.kind) {
      case LevelPropKind::BridgeBarrel: {
        SceneObject& barrel = MakeBridgeBarrel(p.position, brokenRoad, false).gameObject();
        barrel.transform().SetParent(&content);
        // The blast takes the bridge down with it.
        if (auto* explosive = barrel.GetComponent<ExplosiveObject>()) {
          // The listener holds a reference and tests it when the barrel goes off, as the bridge
          // may be gone by then.
          explosive->OnDetonate.AddListener([deck = Ref<Transform>(bridge.transform())] {
            if (deck) CollapseBridge(*deck);
          });
        }
        break;
      }
      case LevelPropKind::Bridge:
        // The bridge is moved into place and filled with its parts here, not created anew, so
        // references taken to it earlier stay good.
        bridge.transform().SetPositionAndRotation(p.position, Euler({0, p.yaw, 0}));
        MakeBridge(bridge.transform());
        // A level whose story takes the bridge away leaves it broken in the river.
        if (brokenRoad) bridge.AddComponent<BridgeRuins>().ruins = brokenRoad;
        break;
      case LevelPropKind::TimeBomb:
        // Defusing it is one of the level's enemies.
        MakeTimeBomb(p.position, kBombFuse, true, false).transform().SetParent(&content);
        break;
      case LevelPropKind::Vehicle1:
      case LevelPropKind::Vehicle2:
        MakeTargetVehicle(p.position, p.yaw, p.kind == LevelPropKind::Vehicle2).transform().SetParent(&content);
        break;
      case LevelPropKind::Cage: MakeCage(p.position, p.yaw, 3).transform().SetParent(&content); break;
      case LevelPropKind::TimeBombPickup: BuildPickup(ObjectivePickupKind::TimeBomb, p, levelIndex, loot); break;
      case LevelPropKind::SniperPickup: BuildPickup(ObjectivePickupKind::SniperRifle, p, levelIndex, loot); break;
      case LevelPropKind::KeyPickup: BuildPickup(ObjectivePickupKind::Key, p, levelIndex, loot); break;
      case LevelPropKind::LootPoint: {
        SceneObject& point = CreateObject("LootPoint", &content);
        point.transform().SetPosition(p.position);
        loot.lootSpawnPoints[levelIndex].spawnPoints.emplace_back(point.transform());
        break;
      }
      // Already made in the first pass.
      case LevelPropKind::BrokenRoad: break;
      case LevelPropKind::Computer:
      case LevelPropKind::JeepTarget:
      case LevelPropKind::GunPost:
      case LevelPropKind::Helicopter:
      case LevelPropKind::Jeep:
      case LevelPropKind::DeadlyVolume: BuildLevelPiece(p, content); break;
    }
  }
}

}  // namespace fs
