#pragma once
// The loot placer of a mission scene (one per scene, static `instance`). When a loot level is
// won the mission controller asks it to drop the level's loot: one template, picked at random,
// at each spawn point of the level. It also holds the objective pickups of the story levels.
#include <vector>

#include "mission/props/LootSpawnPoints.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Runtime.h"

namespace fs {

class SceneObject;

class PickLoot : public Behaviour {
 public:
  static inline Ref<PickLoot> instance;

  /// Loot templates.
  std::vector<Prefab> loots;
  /// Spawn points per level index.
  std::vector<LootSpawnPoints> lootSpawnPoints = std::vector<LootSpawnPoints>(10);
  /// Per level index: the level drops loot when won.
  std::vector<bool> isLootLevel;
  /// Where the loot of the scene is gathered.
  Ref<SceneObject> pickUpGroup;
  /// Objective pickups, named by the level as the player sees it (index + 1).
  Ref<SceneObject> timeBombPickUp_Level_2;
  Ref<SceneObject> m4PickUp_Level_11;
  Ref<SceneObject> sniperPickUp_Level_4;
  Ref<SceneObject> sniperPickUp_Level_6;
  Ref<SceneObject> sniperPickUp_Level_8;
  Ref<SceneObject> keyPickUp_Level_12;
  Ref<SceneObject> sniperPickUp_Level_13;
  Ref<SceneObject> sniperPickUp_Level_15;
  Ref<SceneObject> sniperPickUp_Level_17;

  void Start() override;
  /// The first loot placer of the scene becomes `instance`; a second one removes itself.
  void Singleton();
  /// Drops the loot of the current level, if it is a loot level with spawn points.
  void Instantiate_Loots();
};

}  // namespace fs
