#pragma once
// One wave of NPCs for the kit's wave manager: four lists indexed by NPC type.
#include <vector>

#include "platform/runtime/Runtime.h"

namespace fs {

struct MultiDimensionalInt {
  /// How many NPCs of each type the wave brings.
  std::vector<int> NpcCounts;
  /// Carried for the wave manager; no meaning of its own.
  std::vector<int> NpcLoads;
  /// Seconds between two NPCs of each type.
  std::vector<float> NpcDelay;
  /// The template of each type.
  std::vector<Prefab> NpcTypes;
};

}  // namespace fs
