#pragma once
// Session state chosen on the command line, applied before the first scene loads.
#include <optional>

namespace fs {

struct GameStartOptions {
  /// Mode index 0 to 6: the mode a mission scene plays.
  std::optional<int> mode;
  /// Level index (0-based; a mission scene takes it modulo 21).
  std::optional<int> level;
};

/// Sets the mode into "ChapterSelected" and `Constants::modeSelection_Index`, and the level
/// into `Constants::levelSelected` and `currentLevel`, as the menus would.
void ApplyGameStartOptions(const GameStartOptions& options);

/// The mission scene of a mode: "GamePlay", "Desert", "NightMode", else "FreeZombieMode".
const char* MissionSceneOfMode(int mode);

}  // namespace fs
