#pragma once
// The parts of a level that the night chapter brings, read from a level's optional members:
//
//   "lights":  [ { "kind": "lamp" | "fire" | "searchlight", "position": [..], "colour": [r, g, b],
//                  "intensity": 2, "range": 12, "sweep": 40 } ],
//   "nests":   [ { "position": [..], "yaw": 180, "crews": 2, "gunHitPoints": 150, "runnerStart": [..] } ],
//   "routes":  [ { "points": [[..], ...], "closed": true, "attackWaypoints": [1, 3],
//                  "placed": 1, "spawned": 1, "spawnPoints": [[..], ...] } ],
//   "runners": [ { "position": [..], "destination": [..] } ],
//
// A route's `placed` enemies start on its first waypoints; its `spawned` ones come from its
// spawn points, one for each path enemy that dies, until the level's enemy total is created.
#include <vector>

#include <glm/glm.hpp>

namespace fs {

/// A light of a level played in the dark.
struct LevelLight {
  enum class Kind { Lamp, Fire, Searchlight };
  Kind kind = Kind::Lamp;
  glm::vec3 position{0};  // metres
  glm::vec3 colour{1};    // linear RGB 0..1
  float intensity = 2;
  float range = 10;       // metres
  /// A searchlight's swing either side of south, degrees.
  float sweep = 0;
};

/// A machine-gun nest manned by `crews` gunners in turn, each one an enemy of the level.
struct LevelNest {
  glm::vec3 position{0};  // metres
  float yaw = 0;          // degrees; the gun points along the nest's forward
  int crews = 1;
  float gunHitPoints = 100;
  /// Where each crew's gunner starts his run to the gun, metres.
  glm::vec3 runnerStart{0};
};

/// A route of path enemies: the placed ones start on it, the spawned ones replace the fallen.
struct LevelRoute {
  std::vector<glm::vec3> points;  // metres
  bool closed = true;
  /// Waypoint indices where the enemies stop and fire.
  std::vector<int> attackWaypoints;
  int placed = 1;
  int spawned = 0;
  std::vector<glm::vec3> spawnPoints;  // metres, at least `spawned` of them
};

/// An enemy who rushes, senses off, to `destination` before he fights.
struct LevelRunner {
  glm::vec3 position{0};     // metres
  glm::vec3 destination{0};  // metres
};

}  // namespace fs
