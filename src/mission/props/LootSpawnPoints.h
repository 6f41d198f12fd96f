#pragma once
// The loot spawn points of one level. Each record made is named "Level " and a running number
// from 1, so a list of them reads like the levels it stands for.
#include <string>
#include <vector>

#include "platform/object/Ref.h"

namespace fs {

class Transform;

struct LootSpawnPoints {
  /// Records made so far in this run.
  static inline int instances = 0;

  LootSpawnPoints() : levelName("Level " + std::to_string(++instances)) {}

  std::string levelName;
  std::vector<Ref<Transform>> spawnPoints;
};

}  // namespace fs
