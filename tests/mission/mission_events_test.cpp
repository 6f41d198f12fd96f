/*
 * Checks the event name composed for a mission moment, mode and level by running one table through
 * MissionEventName and comparing the exact text, underscores included.
 */
#include "mission/MissionEvents.h"

#include <gtest/gtest.h>

namespace fs::test {
namespace {

using M = MissionMoment;

TEST(MissionEventsTest, NamesAreComposedByModeAndLevel) {
  struct Row {
    M moment;
    int mode;
    int level;
    // Empty when the moment has no event in that mode, which is distinct from an event with an
    // empty name.
    std::optional<std::string> name;
  };
  // Level numbers in the names count from 1, so mode 1, level 4 gives Chapter_2_Level_5. Modes 0
  // to 2 are numbered the same way, but mode 5 is named in words and mode 6 gives Chapter_5. Modes
  // 3 and 4 carry no level number, and their wording differs from each other: PlayerDied gives a
  // Home_Called name in mode 3 and a Fail name in mode 4.
  const Row rows[] = {
      {M::Started, 1, 4, "Chapter_2_Level_5_Started"},
      {M::NextLevel, 1, 5, "Chapter_2_Level_6Next_Level_Called"},
      {M::Home, 0, 2, "Chapter_1_Level_3Home_Called"},
      {M::Restart, 2, 0, "Chapter_3_Level_1_Restart_Called"},
      {M::PlayerDied, 0, 20, "Chapter_1_Level_21_Fail"},
      {M::RuleFailure, 2, 9, "Chapter_3_Level_10_Fail"},
      {M::Completed, 0, 0, "Chapter_1_Level_1_Completed"},
      {M::Skipped, 1, 7, "Chapter_2_Level_8Skipped"},
      {M::Started, 5, 2, "Chapter_Bike_Mode_Level_3_Started"},
      {M::NextLevel, 5, 2, "Chapter_Bike_Mode_Level_3Next_Level_Called"},
      {M::Completed, 6, 11, "Chapter_5_Level_12_Completed"},
      {M::Home, 6, 0, "Chapter_5_Level_1Home_Called"},
      {M::Started, 3, 0, "Chapter_FreeCivillian_Mode_Started"},
      {M::PlayerDied, 3, 0, "Chapter_FreeCivillian_Mode__Home_Called"},
      {M::RuleFailure, 3, 0, std::nullopt},
      {M::Completed, 3, 0, std::nullopt},
      {M::Restart, 3, 0, "Chapter_FreeCivillian_Mode__Restart_Called"},
      {M::Skipped, 3, 0, "Chapter_FreeCivillian_Mode__Next_Level_Called"},
      {M::Started, 4, 0, "Chapter_FreeZombie_Mode_Started"},
      {M::PlayerDied, 4, 0, "Chapter_FreeZombie_Mode_Fail"},
      {M::RuleFailure, 4, 0, "Chapter_FreeZombie_Mode_Fail"},
      {M::Completed, 4, 0, std::nullopt},
      {M::NextLevel, 4, 0, "Chapter_FreeZombie_Mode_Next_Level_Called"},
      {M::Home, 4, 0, "Chapter_FreeZombie_Mode_Home_Called"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(MissionEventName(r.moment, r.mode, r.level), r.name)
        << "mode " << r.mode << " level " << r.level << " moment " << static_cast<int>(r.moment);
  }
}

}  // namespace
}  // namespace fs::test
