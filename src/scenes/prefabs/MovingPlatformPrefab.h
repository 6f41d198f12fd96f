#pragma once
// The moving start point of a level, built from primitives: a flatbed wagon pushed by a small
// locomotive on a track of rails and sleepers ("train"), or a flatbed truck with its cab on a
// strip of road ("truck"). The level's start point goes onto the middle of the deck and rides
// it; the track or road lies along the whole path.
#include "mission/LevelData.h"

namespace fs {

class MovingPlatform;
class Transform;

/// Builds the platform of `moving` at the first point of its path, its track along the path,
/// and moves `start` (the level's start point) onto the deck, keeping its heading.
MovingPlatform& MakeMovingPlatform(const LevelMovingStart& moving, Transform& start);

}  // namespace fs
