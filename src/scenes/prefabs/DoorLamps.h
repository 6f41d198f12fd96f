#pragma once
// Lamps over the houses' doors of a first-chapter level played at night or in the evening:
// a warm point light and its glowing bulb above each door, on the side it opens to.
namespace fs {

struct LevelEntry;

/// Adds them for `levelIndex` when its lighting is night or evening; nothing by day.
void AddDoorLamps(const LevelEntry& level, int levelIndex);

}  // namespace fs
