#pragma once
// The names of the design events a mission sends, composed from the mode and level index.
#include <optional>
#include <string>

namespace fs {

enum class MissionMoment {
  Started,       // the mission controller starts
  PlayerDied,    // failure dialogue after the player's death
  RuleFailure,   // failure dialogue after a level rule was missed
  Completed,     // completion dialogue
  Restart,       // "Restart" button
  NextLevel,     // "Next" button, after the level index has advanced
  Home,          // "Home" button
  Skipped,       // level skipped, after the level index has advanced
};

/// The event of `moment` in `mode` on level index `levelSelected` (0-based); none for the
/// moments that a mode does not report.
std::optional<std::string> MissionEventName(MissionMoment moment, int mode, int levelSelected);

}  // namespace fs
