#pragma once
// Turns a level's entry of its scene's level file into scene objects: the place (ground,
// roads, buildings, cover) as lit primitives, the soldiers with their patrols, and the props
// its rule needs.
#include "mission/LevelData.h"

namespace fs {

class PickLoot;
class SceneObject;
class Transform;

/// Builds the level's blocks, active at once so the navigation mesh baked from the scene's
/// static colliders takes them in.
void BuildLevelPlace(const LevelEntry& level);

/// Builds the level's soldiers and props under `content` (the level's object, activated when
/// the level is chosen). Objective pickups and loot points go to `loot` under the names it
/// holds them by for level index `levelIndex`; the bridge deck goes under `bridge`.
void BuildLevelContents(const LevelEntry& level, int levelIndex, Transform& content, PickLoot& loot,
                        SceneObject& bridge);

}  // namespace fs
