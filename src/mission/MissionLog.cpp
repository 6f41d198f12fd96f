/*
 * Keeps one record per mission in a process-wide list, of which only the last can still be
 * running. `Begin` appends it, `Completed` or `Failed` sets its outcome, and `End` takes the final
 * counts and closes it. Calls made while none is running do nothing.
 */
#include "mission/MissionLog.h"

#include "core/Constants.h"
#include "platform/prefs/Prefs.h"
#include "vehicles/CheckpointCourse.h"

namespace fs {

MissionRecord* MissionLog::Running() {
  if (missions_.empty() || missions_.back().ended) return nullptr;
  return &missions_.back();
}

void MissionLog::TakeCounts(MissionRecord& record) {
  record.kills = Constants::killCounter;
  record.headShots = Constants::headShotCounter;
  record.bikeKills = Constants::bikeKillCounter;
  // The course may go before the mission's end is logged: its last counts stand.
  if (const CheckpointCourse* course = CheckpointCourse::instance.get()) {
    record.checkpointsPassed = course->Passed();
    record.checkpointsTotal = course->Total();
  }
  record.coinsAfter = Prefs::GetInt(Constants::totalCoins);
}

void MissionLog::Begin(const std::string& scene) {
  // Closes a record still open, so that `Running` need look only at the last entry.
  End();
  MissionRecord record;
  record.scene = scene;
  record.mode = Constants::modeSelection_Index;
  record.level = Constants::levelSelected;
  record.coinsBefore = record.coinsAfter = Prefs::GetInt(Constants::totalCoins);
  missions_.push_back(record);
}

void MissionLog::Completed() {
  // Only the first outcome counts: a record already "failed" stays so when `Completed` follows.
  if (MissionRecord* r = Running(); r && r->outcome == "none") {
    r->outcome = "completed";
    TakeCounts(*r);
  }
}

void MissionLog::Failed(const std::string& reason) {
  if (MissionRecord* r = Running(); r && r->outcome == "none") {
    r->outcome = "failed";
    r->reason = reason;
    TakeCounts(*r);
  }
}

void MissionLog::End() {
  if (MissionRecord* r = Running()) {
    TakeCounts(*r);
    r->ended = true;
  }
}

std::vector<MissionRecord> MissionLog::Missions() {
  std::vector<MissionRecord> out = missions_;
  // The live counts go into the copy; the stored record is left as it was.
  if (!out.empty() && !out.back().ended) TakeCounts(out.back());
  return out;
}

void MissionLog::ResetForTests() { missions_.clear(); }

}  // namespace fs
