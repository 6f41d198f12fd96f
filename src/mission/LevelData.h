#pragma once
// The per-level data of a mission scene, read from `assets/levels/<scene>.json`:
//
//   { "levels": [ { "start": { "position": [x, y, z], "rotation": [x, y, z] },
//                   "objective": { "objectiveString": "...", "haveObjective": false },
//                   "levelWonWaitTime": 5, "isLootLevel": false,
//                   "mission": "...", "inGameMission": "..." }, ... ] }
//
// one entry per level index. Positions are in metres, rotations Euler degrees. A file that
// does not match stops the load with a `LevelDataError` naming the file, the JSON path of the
// bad entry and what is wrong with it.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

namespace fs {

/// A level's extra objective, beyond killing every enemy.
struct Objectives {
  /// Shown when the objective is announced.
  std::string objectiveString;
  /// The level needs more than killing every enemy.
  bool haveObjective = false;
  /// Set by a story beat or a pickup once the objective is met.
  bool isObjectiveCompleted = false;
};

struct LevelEntry {
  glm::vec3 startPosition{0};  // metres
  glm::vec3 startRotation{0};  // Euler degrees
  Objectives objective;
  /// Seconds given to pick up the loot once a loot level is won.
  int levelWonWaitTime = 5;
  bool isLootLevel = false;
  /// Mission statement of the pause dialogue, and the short line shown during play.
  std::string mission;
  std::string inGameMission;
};

struct LevelData {
  std::vector<LevelEntry> levels;
};

class LevelDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Where the data of a scene lives: `<asset dir>/levels/<sceneName>.json`.
std::filesystem::path LevelDataPath(std::string_view sceneName);
/// Reads and checks the data of a scene; it must hold exactly `levelCount` levels.
LevelData LoadLevelData(std::string_view sceneName, int levelCount);
/// The same for a file given by its path.
LevelData LoadLevelDataFile(const std::filesystem::path& path, int levelCount);
/// Checks an already parsed document; `fileName` names it in errors.
LevelData ParseLevelData(const nlohmann::json& document, const std::string& fileName, int levelCount);

}  // namespace fs
