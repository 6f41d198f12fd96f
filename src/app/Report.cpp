/*
 * Gathers the outcome of a run into one JSON object for the report. BuildReport reads the frame
 * statistics handed to it, the game's global counters in Constants, the mission log, the
 * preference store and whichever systems the runtime has. Most keys are present in every report,
 * but a section whose source is absent or has nothing to tell is left out, so a reader must test
 * for it. The values are taken as they stand at the time of the call, so it belongs at the end of
 * the run.
 */
#include "app/Report.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "app/PlayerTrack.h"
#include "core/Constants.h"
#include "mission/MissionLog.h"
#include "modes/ModeStats.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/analytics/AnalyticsService.h"

namespace fs {
namespace {

// Rounds to three decimals, halves away from zero: 16.66667 becomes 16666.67, then 16667, then
// 16.667.
double Round3(double v) { return std::round(v * 1000.0) / 1000.0; }

nlohmann::json Missions() {
  // Made an array up front, so a run without missions reports [] and not null.
  nlohmann::json out = nlohmann::json::array();
  for (const MissionRecord& m : MissionLog::Missions()) {
    nlohmann::json entry = {{"scene", m.scene},
                   {"mode", m.mode},
                   {"level", m.level},
                   {"outcome", m.outcome},
                   {"reason", m.reason},
                   {"kills", m.kills},
                   {"headShots", m.headShots},
                   {"coinsBefore", m.coinsBefore},
                   {"coinsAfter", m.coinsAfter}};
    // The rides of the bike and car modes.
    if (m.mode == 5 || m.mode == 6) {
      entry["bikeKills"] = m.bikeKills;
      // One text of passed over total, such as "3/8".
      entry["checkpoints"] = fmt::format("{}/{}", m.checkpointsPassed, m.checkpointsTotal);
    }
    out.push_back(std::move(entry));
  }
  return out;
}

// The progress key of every mode that has one, and the bare key the level panel keeps.
nlohmann::json Unlocked(const PrefsStore& prefs) {
  // An explicit object, so a store with none of these keys gives {} and not null.
  nlohmann::json out = nlohmann::json::object();
  const std::string& prefix = Constants::lastLevelUnlock;
  if (prefs.HasKey(prefix)) out[prefix] = prefs.GetInt(prefix);
  for (int mode = 0; mode <= 6; ++mode) {
    // The mode number is appended to the bare key, giving seven keys that end in 0 to 6. Keys not
    // stored are skipped, which keeps "no progress saved" apart from a stored 0.
    const std::string key = prefix + std::to_string(mode);
    if (prefs.HasKey(key)) out[key] = prefs.GetInt(key);
  }
  return out;
}

}  // namespace

nlohmann::json BuildReport(const RunStats& stats, Runtime& runtime) {
  nlohmann::json r;
  r["frames"] = stats.frames;
  r["seconds"] = Round3(stats.seconds);
  r["scenes"] = runtime.scenes().history();
  r["active_scene"] = runtime.scenes().GetActiveScene().name();
  // All three are 0 when no frame was measured.
  r["frame_ms"] = {{"p50", Round3(stats.FramePercentile(50))},
                   {"p99", Round3(stats.FramePercentile(99))},
                   {"max", Round3(stats.FrameMax())}};
  r["peak_rss_mb"] = std::lround(PeakResidentMegabytes());

  r["mode"] = Constants::modeSelection_Index;
  r["levelSelected"] = Constants::levelSelected;
  r["currentLevel"] = Constants::currentLevel;
  r["totalEnemies"] = Constants::totalEnemies;
  r["jacketPower"] = Constants::jacketPower;
  r["killCounter"] = Constants::killCounter;
  r["headShotCounter"] = Constants::headShotCounter;
  r["missions"] = Missions();
  // Inside this block `stats` is the mode's record and hides the parameter of the same name. The
  // section appears for modes 3 and 4, once the record is marked as played.
  if (const ModeStats& stats = ModeStats::Current(); stats.played && (Constants::modeSelection_Index == 3 || Constants::modeSelection_Index == 4)) {
    r["modeStats"] = {{"killCount", stats.killCount},   {"headShots", stats.headShots},
                      {"coinsCollected", stats.coinsCollected}, {"maxAlive", stats.maxAlive},
                      {"playerDied", stats.playerDied}, {"diedAt", Round3(stats.diedAt)}};
    // Added to the object built just above, for mode 3 alone.
    if (Constants::modeSelection_Index == 3) r["modeStats"]["bikeKills"] = stats.bikeKills;
  }
  const PrefsStore& prefs = runtime.prefs();
  if (prefs.HasKey(Constants::totalCoins)) r["coins"] = prefs.GetInt(Constants::totalCoins);
  r["unlocked"] = Unlocked(prefs);
  r["prefs"] = {{"writesFailed", prefs.writesFailed()}, {"lastError", prefs.lastError()}};
  if (const auto* analytics = runtime.GetSystem<AnalyticsService>()) r["events"] = analytics->EventNames();
  if (const auto* input = runtime.GetSystem<InputSystem>()) {
    // The devices a hand was on, for runs meant to use one alone (a pad-only script).
    nlohmann::json used = nlohmann::json::array();
    // The order here is the order of the names in the report, whichever device was used first.
    constexpr std::pair<InputDevice, const char*> kNames[] = {
        {InputDevice::KeyboardMouse, "keyboardMouse"}, {InputDevice::GamePad, "gamePad"}, {InputDevice::Touch, "touch"}};
    for (const auto& [device, name] : kNames) {
      if (input->deviceUsed(device)) used.push_back(name);
    }
    r["devicesUsed"] = std::move(used);
  }
  // Absent when there is no tracker or it never saw a player; the pointer is tested before
  // `last()` is asked.
  if (const auto* track = runtime.GetSystem<PlayerTrack>(); track && track->last()) {
    const PlayerSample& p = *track->last();
    // Three bare numbers in braces become a JSON array, while the pairs that start with a string
    // become the members of an object.
    r["player"] = {{"position", {Round3(p.position.x), Round3(p.position.y), Round3(p.position.z)}},
                   {"yaw", Round3(p.yaw)},
                   {"pitch", Round3(p.pitch)},
                   {"turned", Round3(p.turned)}};
  }
  return r;
}

}  // namespace fs
