#pragma once
// The built-in per-level table of the levelled modes: how many enemies must die and how many
// hit points the player body gains (the armour strength of the mission) on each level index.

#include "core/Session.h"

namespace fs {

/// Modes 0, 1, 2 (story chapters), 5 (bike) and 6 (car) have 21 levels; 3 and 4 have none.
bool IsLevelledMode(int mode);

struct LevelRow {
  int totalEnemies = 0;
  float hitPointsAdded = 0;
  /// The start point moves and the player body rides it kinematically.
  bool kinematicBody = false;
};

/// The row of `levelIndex` (0 to 20) in `mode`; levels 0, 1 and 3 need fewer enemies in mode 0.
LevelRow LevelTableRow(int mode, int levelIndex);

/// Levels 15 and 20, whose start point moves.
bool HasMovingStart(int levelIndex);

}  // namespace fs
