#pragma once
// The lights a level's data lays out for the dark: street lamps (a warm bulb and its light),
// fires (glowing embers and a flickering light) and tower searchlights (a lamp head swinging
// a pale beam whose pool of light sweeps the ground before the tower).
namespace fs {

struct LevelEntry;
class Transform;

void AddLevelLights(const LevelEntry& level, Transform& parent);

}  // namespace fs
