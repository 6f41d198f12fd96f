#pragma once
// A level's sandstorm: the haze of the level's entry, closing the scene's fog in to where the
// player can still see.
#include "mission/LevelData.h"

namespace fs {

/// Closes the active scene's fog in to `level.haze` metres in the sand's colour; a level
/// without haze leaves the fog as the scene's lighting set it.
void ApplyLevelHaze(const LevelEntry& level);

}  // namespace fs
