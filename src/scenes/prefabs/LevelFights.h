#pragma once
// The staged fights a level's data lays out besides its soldiers: routes of path enemies with
// the spawner that replaces the fallen, the machine-gun nest and its crews, and the runners
// who rush to a point before they fight. Every one of them is an enemy of the level's total.
namespace fs {

struct LevelEntry;
class Transform;

/// Builds them under `content` (the level's own object) for level `levelIndex` of mode `mode`.
void BuildLevelFights(const LevelEntry& level, int levelIndex, int mode, Transform& content);

}  // namespace fs
