#pragma once
// The loot placer of a mission scene with its content: the loot levels and spawn points of
// every level (a ring ahead of the level's start point), the loot crate template, and the
// objective pickups of the story levels, handed to the mission controller as well.
#include <vector>

#include "platform/object/Ref.h"

namespace fs {

class PickLoot;
class SceneUIManager;
class Transform;
struct LevelData;

/// Builds the placer; `startPoints` are the levels' start points (one per level of `data`).
/// The mission controller's loot call drops the loot through it.
PickLoot& MakeLootPlacer(SceneUIManager& ui, const LevelData& data, const std::vector<Ref<Transform>>& startPoints);

}  // namespace fs
