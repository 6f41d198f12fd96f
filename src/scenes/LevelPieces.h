#pragma once
// The pieces of a level that fight back or end the mission: the explosive targets that count
// as enemies (with the soldiers a computer or enemy jeep calls up), the jeep that drives in
// and unloads its riders, and the deadly volumes.
#include "mission/LevelData.h"

namespace fs {

class Transform;

/// Builds the piece `prop` under `content`.
void BuildLevelPiece(const LevelProp& prop, Transform& content);

}  // namespace fs
