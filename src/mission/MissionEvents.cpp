/*
 * Builds an event name from the mode first and the moment second. Modes 3 and 4 have fixed names
 * without a level number, and a null from their helpers becomes an empty optional. The other modes
 * join a prefix, the 1-based level and a suffix, so they report each moment.
 */
#include "mission/MissionEvents.h"

#include <fmt/format.h>

namespace fs {
namespace {

// The suffix follows the level number directly, so a suffix without a leading underscore runs on
// from it: mode 0, index 4 and `Home` give "Chapter_1_Level_5Home_Called".
const char* LevelledSuffix(MissionMoment moment) {
  switch (moment) {
    case MissionMoment::Started: return "_Started";
    case MissionMoment::PlayerDied:
    case MissionMoment::RuleFailure: return "_Fail";
    case MissionMoment::Completed: return "_Completed";
    case MissionMoment::Restart: return "_Restart_Called";
    case MissionMoment::NextLevel: return "Next_Level_Called";
    case MissionMoment::Home: return "Home_Called";
    case MissionMoment::Skipped: return "Skipped";
  }
  return "";
}

// The free civilian mode reports a death as going home, and a skip as the next level.
const char* FreeCivilianName(MissionMoment moment) {
  switch (moment) {
    case MissionMoment::Started: return "Chapter_FreeCivillian_Mode_Started";
    case MissionMoment::PlayerDied:
    case MissionMoment::Home: return "Chapter_FreeCivillian_Mode__Home_Called";
    case MissionMoment::Restart: return "Chapter_FreeCivillian_Mode__Restart_Called";
    case MissionMoment::NextLevel:
    case MissionMoment::Skipped: return "Chapter_FreeCivillian_Mode__Next_Level_Called";
    case MissionMoment::RuleFailure:
    case MissionMoment::Completed: return nullptr;
  }
  return nullptr;
}

// Unlike the free civilian mode, a death counts as a failure here and shares its name with a
// missed rule; only completion goes unreported.
const char* FreeZombieName(MissionMoment moment) {
  switch (moment) {
    case MissionMoment::Started: return "Chapter_FreeZombie_Mode_Started";
    case MissionMoment::PlayerDied:
    case MissionMoment::RuleFailure: return "Chapter_FreeZombie_Mode_Fail";
    case MissionMoment::Restart: return "Chapter_FreeZombie_Mode_Restart_Called";
    case MissionMoment::NextLevel:
    case MissionMoment::Skipped: return "Chapter_FreeZombie_Mode_Next_Level_Called";
    case MissionMoment::Home: return "Chapter_FreeZombie_Mode_Home_Called";
    case MissionMoment::Completed: return nullptr;
  }
  return nullptr;
}

}  // namespace

std::optional<std::string> MissionEventName(MissionMoment moment, int mode, int levelSelected) {
  // For `NextLevel` and `Skipped` the index has already advanced, so the number is that of the
  // level being entered: leaving index 4 reports 6.
  const int level = levelSelected + 1;
  switch (mode) {
    case 3:
      if (const char* name = FreeCivilianName(moment)) return name;
      return std::nullopt;
    case 4:
      if (const char* name = FreeZombieName(moment)) return name;
      return std::nullopt;
    case 5: return fmt::format("Chapter_Bike_Mode_Level_{}{}", level, LevelledSuffix(moment));
    case 6: return fmt::format("Chapter_5_Level_{}{}", level, LevelledSuffix(moment));
    // Mode 0 becomes "Chapter_1". The "Chapter_5" of mode 6 cannot clash with this form, since
    // mode 4, which would give it, is handled above.
    default: return fmt::format("Chapter_{}_Level_{}{}", mode + 1, level, LevelledSuffix(moment));
  }
}

}  // namespace fs
