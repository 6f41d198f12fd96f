#pragma once
// The per-level data of a mission scene, read from `assets/levels/<scene>.json`:
//
//   { "levels": [ { "start": { "position": [x, y, z], "rotation": [x, y, z] },
//                   "objective": { "objectiveString": "...", "haveObjective": false },
//                   "levelWonWaitTime": 5, "isLootLevel": false,
//                   "mission": "...", "inGameMission": "...", "killCameraOnAnyLastEnemy": false,
//                   "blocks": [ { "shape": "box", "position": [..], "size": [..],
//                                 "rotation": [..], "colour": [r, g, b], "solid": true } ],
//                   "soldiers": [ { "position": [..], "yaw": 180, "faction": 2,
//                                   "hitPoints": 100, "patrol": [[x, y, z], ...] } ],
//                   "props": [ { "kind": "bridgeBarrel", "position": [..], "yaw": 0 } ],
//                   (a "computer" or "jeepTarget" may add "hitPoints", "reinforcements": [[x, y, z], ...]
//                    and "reinforcementHitPoints"; a "gunPost" or "helicopter" "hitPoints"; a "jeep"
//                    needs "path": [[x, y, z], ...] and "riders"; a "deadlyVolume" needs "size")
//                   "claimWeapon": false, "haze": 90,
//                   "course": { "checkpoints": [[x, y, z], ...], "parking": { "position": [..], "yaw": 0, "car": false } },
//                   "movingStart": { "kind": "train", "path": [[x, y, z], ...], "speed": 5.0 } },
//               ... ] }
//
// one entry per level index. "blocks", "soldiers" and "props" may be left out (an empty
// place); "killCameraOnAnyLastEnemy" (default false) gives the finishing shot's kill camera to
// the last enemy of any kind, not only to the last path enemy. Shapes: box, sphere, capsule, cylinder; a block's size is its extent in metres.
// Positions are in metres, each coordinate from -5000 to 5000 (a level's world); sizes above 0
// and at most 5000; rotations Euler degrees from -360 to 360. A file that does not match stops
// the load with a `LevelDataError` naming the file, the JSON path of the bad entry and what is
// wrong with it. A "movingStart" is the platform the level starts on (a flatbed wagon for
// "train", a truck for "truck"): its path is the ground-level route, at least two points, the
// first where the level's start is; speed in metres per second, from 0.1 to 40.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "mission/LevelNightData.h"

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

/// A piece of a level's place: ground, road, wall, building, cover.
struct LevelBlock {
  std::string shape;         // "box", "sphere", "capsule" or "cylinder"
  glm::vec3 position{0};     // metres, centre
  glm::vec3 size{1};         // metres, full extent
  glm::vec3 rotation{0};     // Euler degrees
  glm::vec3 colour{0.5f};    // linear RGB 0..1
  /// Blocks the player, bullets and the navigation mesh.
  bool solid = true;
};

/// A soldier of a level: an enemy guard (no patrol), an enemy on patrol, or a friend.
struct LevelSoldier {
  glm::vec3 position{0};  // metres, feet
  float yaw = 0;          // degrees
  /// 1 a friendly soldier, 2 or 3 an enemy.
  int faction = 2;
  float hitPoints = 100;
  /// Waypoints walked back and forth, metres; empty for a guard.
  std::vector<glm::vec3> patrol;
};

/// The kinds of props a level can lay out.
enum class LevelPropKind {
  BridgeBarrel,     // the barrel that blows the bridge
  Bridge,           // the deck that drops on its story beat
  BrokenRoad,       // shown once the bridge barrel goes (level index 3)
  Vehicle1,         // the first target vehicle
  Vehicle2,         // the second, with its pointer arrows
  Cage,             // the cage of civilians with its lock
  TimeBomb,         // a bomb defused by holding the sights on it, counted as one enemy
  TimeBombPickup,   // objective pickups, hidden until announced
  SniperPickup,
  KeyPickup,
  LootPoint,        // where the loot of a won loot level drops
  Computer,         // explosive targets counted as enemies: a radio desk,
  JeepTarget,       // a parked enemy jeep,
  GunPost,          // a machine-gun post,
  Helicopter,       // a hovering helicopter with its pilot (two enemies)
  Jeep,             // an enemy jeep that drives in along `path` and unloads its riders
  DeadlyVolume,     // a volume of `size` the player must not enter (a drop, a minefield)
};

struct LevelProp {
  LevelPropKind kind = LevelPropKind::LootPoint;
  glm::vec3 position{0};  // metres
  float yaw = 0;          // degrees
  /// An explosive target's strength.
  float hitPoints = 100;
  /// A deadly volume's extent, metres.
  glm::vec3 size{1};
  /// A jeep's route, metres (at least two points), and the soldiers in its back (0 to 4).
  std::vector<glm::vec3> path;
  int riders = 0;
  /// Where the soldiers a computer or enemy jeep calls up appear once it is destroyed, and
  /// their hit points.
  std::vector<glm::vec3> reinforcements;
  float reinforcementHitPoints = 100;
};

/// The route of a bike or car level: the checkpoints in the order they are passed, and the bay
/// where the bike is parked before the fight on foot (a ride without one ends in the saddle).
struct LevelCourse {
  std::vector<glm::vec3> checkpoints;  // metres, on the road
  std::optional<glm::vec3> parking;    // metres, centre of the bay
  float parkingYaw = 0;                // degrees
  /// The car parks there too (levels fought on foot whatever is ridden); else only the bike.
  bool carParks = false;
};

/// The platform a level starts on: it carries the player from the first point of its path to
/// the last, where it stops.
struct LevelMovingStart {
  enum class Kind { Train, Truck };
  Kind kind = Kind::Train;
  std::vector<glm::vec3> path;  // metres, ground level
  float speed = 5;              // metres per second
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
  std::vector<LevelBlock> blocks;
  std::vector<LevelSoldier> soldiers;
  std::vector<LevelProp> props;
  LevelCourse course;
  /// The level opens with the weapon-claim pop-up.
  bool claimWeapon = false;
  /// Metres a sandstorm's haze lets the player see, when the level has one.
  std::optional<float> haze;
  /// The kill camera follows the round that kills the last enemy of any kind, not only the
  /// last path enemy.
  bool killCameraOnAnyLastEnemy = false;
  std::optional<LevelMovingStart> movingStart;
  std::vector<LevelLight> lights;
  std::vector<LevelNest> nests;
  std::vector<LevelRoute> routes;
  std::vector<LevelRunner> runners;
  /// The special glasses are handed out: the enemies show through walls while they are on.
  bool glasses = false;
};

/// A point the town places something at, facing `yaw` degrees.
struct TownPlace {
  glm::vec3 position{0};  // metres
  float yaw = 0;          // degrees
};

/// A waypoint path of the town and how many free-mode civilians start on it.
struct TownPath {
  std::vector<glm::vec3> points;  // metres
  /// The last point joins back to the first.
  bool closed = false;
  int civilians = 1;
};

/// The place of the endless modes (the free and zombie modes), in the scene file's optional
/// "town" member:
///
///   "town": { "blocks": [ ...as a level's... ], "playerStarts": [ { "position": [..], "yaw": 0 } ],
///             "zombieSpawnPoints": [[x, y, z], ...], "detectorSize": [x, y, z],
///             "civilianPaths": [ { "points": [[..], ...], "closed": true, "civilians": 2 } ],
///             "walkLoops": [ [[x, y, z], ...], ... ], "parkedVehicles": [ { "position": [..], "yaw": 0 } ],
///             "bikeSpawnPoints": [ { "position": [..], "yaw": 0 } ], "carSpawnPoints": [ ...the same... ] }
struct TownData {
  std::vector<LevelBlock> blocks;
  std::vector<TownPlace> playerStarts;
  std::vector<glm::vec3> zombieSpawnPoints;
  /// Extent of the spawn-point detector's volume around the player, metres.
  glm::vec3 detectorSize{60, 20, 60};
  std::vector<TownPath> civilianPaths;
  /// Loops of walk points for the walking civilians.
  std::vector<std::vector<glm::vec3>> walkLoops;
  std::vector<TownPlace> parkedVehicles;
  /// Where the free mode's bike and car stand parked for the player to board.
  std::vector<TownPlace> bikeSpawnPoints;
  std::vector<TownPlace> carSpawnPoints;
};

struct LevelData {
  std::vector<LevelEntry> levels;
  /// Only in the scene of the endless modes.
  std::optional<TownData> town;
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
/// Parses and checks `text` as if it were the file `fileName`.
LevelData ParseLevelDataText(std::string_view text, const std::string& fileName, int levelCount);
/// Checks an already parsed document; `fileName` names it in errors.
LevelData ParseLevelData(const nlohmann::json& document, const std::string& fileName, int levelCount);

}  // namespace fs
