#pragma once
// The missions played in this run and how each ended, for the run's summary. Like the other
// session state it lives for the whole process.
#include <string>
#include <vector>

namespace fs {

struct MissionRecord {
  std::string scene;
  int mode = 0;
  int level = 0;  // level index, 0-based
  std::string outcome = "none";  // "completed", "failed" or "none"
  std::string reason;            // the failure text
  int kills = 0;
  int headShots = 0;
  /// Kills by the ridden vehicle's contact, and the ride's checkpoints (bike and car modes).
  int bikeKills = 0;
  int checkpointsPassed = 0;
  int checkpointsTotal = 0;
  int coinsBefore = 0;
  int coinsAfter = 0;
  bool ended = false;  // the mission's scene has gone; counts are final
};

class MissionLog {
 public:
  /// A mission starts in `scene` with the current mode, level and coin balance.
  static void Begin(const std::string& scene);
  static void Completed();
  static void Failed(const std::string& reason);
  /// The mission's scene goes away: its counts and the coin balance are taken as they stand.
  static void End();
  /// Every mission of the run; the running one with its counts as they stand now.
  static std::vector<MissionRecord> Missions();
  static void ResetForTests();

 private:
  static MissionRecord* Running();
  static void TakeCounts(MissionRecord& record);
  static inline std::vector<MissionRecord> missions_;
};

}  // namespace fs
