/*
 * Turns a snapshot of the mission's counters and flags into a verdict and carries it out. The rule
 * functions read only the `RuleState` they are given and change nothing; `ApplyVerdict` is the
 * step that acts on the mission controller. A verdict of kind None leaves the mission running, so
 * a later kill or explosion can still decide it.
 */
#include "mission/LevelRule.h"

#include <fmt/format.h>

#include "core/Constants.h"
#include "mission/SceneUIManager.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"

namespace fs {
namespace {

const RuleVerdict kNone{};
const RuleVerdict kComplete{RuleVerdict::Kind::Complete, ""};

RuleVerdict Fail(std::string text) { return {RuleVerdict::Kind::Fail, std::move(text)}; }

// Reaching the target exactly is enough. With 4 needed, 4 achieved completes, while 3 fails with
// "Headshot target was 4 you achieved only 3".
RuleVerdict HeadShotTarget(int needed, int achieved) {
  if (achieved >= needed) return kComplete;
  return Fail(fmt::format("Headshot target was {} you achieved only {}", needed, achieved));
}

}  // namespace

RuleState RuleState::Current() {
  RuleState s;
  s.levelIndex = Constants::levelSelected;
  s.mode = Prefs::GetInt("ChapterSelected");
  s.killCounter = Constants::killCounter;
  s.totalEnemies = Constants::totalEnemies;
  s.headShotCounter = Constants::headShotCounter;
  s.bridgeDestroyed = SceneUIManager::isMainBridgeDestroyed;
  // The vehicle flags belong to the controller instance, so without one both stay false; the
  // bridge flag is static and is read either way.
  if (SceneUIManager* ui = SceneUIManager::instance.get()) {
    s.vehicle1Destroyed = ui->isVehicle1Destroyed;
    s.vehicle2Destroyed = ui->isVehicle2Destroyed;
  }
  s.freeCivilians = Constants::freeCivilians;
  return s;
}

RuleVerdict LastKillRule(const RuleState& s) {
  if (s.killCounter != s.totalEnemies) return kNone;
  switch (s.levelIndex) {
    case 2:
      // On foot the bridge must be down too; its barrel completes the level when it goes.
      if (s.mode == 5 || s.mode == 6 || s.bridgeDestroyed) return kComplete;
      return kNone;
    case 3:
    case 4:
      if (s.headShotCounter >= 1) return kComplete;
      return Fail("Headshot target is not met");
    case 8:
      // The second vehicle's destruction decides when they are not both down yet.
      if (s.vehicle1Destroyed && s.vehicle2Destroyed) return kComplete;
      return kNone;
    case 9: return HeadShotTarget(4, s.headShotCounter);
    // The last kill finishes this level only if the civilians are already free; otherwise it gives
    // no verdict.
    case 12: return s.freeCivilians ? kComplete : kNone;
    default: return kComplete;
  }
}

RuleVerdict BridgeRule(const RuleState& s) {
  if (s.levelIndex != 1 && s.levelIndex != 2) return kNone;
  if (s.totalEnemies != s.killCounter || !s.bridgeDestroyed) return kNone;
  return kComplete;
}

RuleVerdict VehicleRule(const RuleState& s) {
  const bool both = s.vehicle1Destroyed && s.vehicle2Destroyed;
  if (s.levelIndex == 4 && s.totalEnemies == s.killCounter && both) return kComplete;
  // No enemy count is asked for here: once both vehicles are gone, the head shots made so far
  // decide between completion and failure.
  if (s.levelIndex == 8 && both) return HeadShotTarget(4, s.headShotCounter);
  return kNone;
}

void ApplyVerdict(const RuleVerdict& verdict) {
  SceneUIManager* ui = SceneUIManager::instance.get();
  // Tested before the controller, so the trace below appears only when a real verdict has nowhere
  // to go.
  if (verdict.kind == RuleVerdict::Kind::None) return;
  if (!ui) {
    Log::Trace("level rule: no mission controller in this scene");
    return;
  }
  if (verdict.kind == RuleVerdict::Kind::Complete) {
    Log::Trace("level rule: level complete");
    ui->GameComplete();
    return;
  }
  Log::Tracef("level rule: {}", verdict.failText);
  // Stored first, so the reason is already in place when `GameOverDetail` runs.
  Constants::missionFailDetails = verdict.failText;
  ui->GameOverDetail();
}

}  // namespace fs
