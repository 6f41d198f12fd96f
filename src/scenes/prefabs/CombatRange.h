#pragma once
// The combat range: a floor, the player rig, and practice targets 10 m ahead on every layer
// the player's hits reach (props 0, breakables 1, mission explosives 10, soldiers and path
// enemies 13, the cage 16, zombies 28, civilians 29), with their body and head tags; a
// companion, a time bomb and weapon and ammunition pickups.
namespace fs {

class Scene;

/// Hit points of the range's soldiers: enough for many head shots.
constexpr float kSoldierHitPoints = 100000;

void BuildCombatRange(Scene& scene);

}  // namespace fs
