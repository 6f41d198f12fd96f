#pragma once
// The per-level win and fail rules of the levelled modes: what the last required kill, the
// destruction of the bridge and the destruction of the target vehicles decide.
#include <string>

namespace fs {

/// What a mission looks like at the moment a rule is asked.
struct RuleState {
  int levelIndex = 0;
  int mode = 0;
  int killCounter = 0;
  int totalEnemies = 0;
  int headShotCounter = 0;
  bool bridgeDestroyed = false;
  bool vehicle1Destroyed = false;
  bool vehicle2Destroyed = false;
  bool freeCivilians = false;

  /// The counters and flags of the running mission, and the mode of "ChapterSelected".
  static RuleState Current();
};

struct RuleVerdict {
  enum class Kind { None, Complete, Fail };
  Kind kind = Kind::None;
  /// The failure dialogue's reason line, for `Fail`.
  std::string failText;
  friend bool operator==(const RuleVerdict&, const RuleVerdict&) = default;
};

/// After a soldier's death: decides only once `killCounter` has reached `totalEnemies`.
RuleVerdict LastKillRule(const RuleState& s);
/// After the bridge barrel blew up: levels 1 and 2 complete once every enemy is down.
RuleVerdict BridgeRule(const RuleState& s);
/// After a target vehicle blew up: level 4 (all enemies down) and level 8 (4 head shots needed).
RuleVerdict VehicleRule(const RuleState& s);

/// Ends the mission as `verdict` says through the mission controller, if there is one:
/// `GameComplete`, or the failure text into `Constants::missionFailDetails` and `GameOverDetail`.
void ApplyVerdict(const RuleVerdict& verdict);

}  // namespace fs
