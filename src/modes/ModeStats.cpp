/*
 * Keeps one set of match statistics for the whole program, reset by `Begin` and refreshed by
 * `Watch`.
 */
#include "modes/ModeStats.h"

#include "core/Constants.h"
#include "modes/ModeLinks.h"
#include "platform/time/Time.h"

namespace fs {

ModeStats& ModeStats::Current() {
  static ModeStats stats;
  return stats;
}

void ModeStats::Begin() {
  Current() = ModeStats{};
  // Set after the reset, which would otherwise clear it.
  Current().played = true;
}

void ModeStats::Watch() {
  ModeStats& stats = Current();
  stats.headShots = Constants::headShotCounter;
  const ModeLinks* links = ModeLinks::instance.get();
  // `playerDied` latches, so `diedAt` keeps the first time.
  if (!stats.playerDied && links && links->PlayerDead()) {
    stats.playerDied = true;
    stats.diedAt = Time::TimeSinceLevelLoad();
  }
}

}  // namespace fs
