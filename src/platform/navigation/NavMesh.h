#pragma once
// Queries on the current runtime's navigation mesh (see NavMeshSystem.h). Positions are world
// metres; a point "on the mesh" is on the walkable surface, at the feet of an agent.
#include <vector>

#include <glm/glm.hpp>

namespace fs {

/// How far a path reaches.
enum class NavMeshPathStatus {
  Complete,  ///< it ends at the target
  Partial,   ///< the target cannot be reached; it ends at the nearest reachable point
  Invalid,   ///< there is no path (no mesh, or an end off the mesh)
};

struct NavMeshPath {
  /// The turning points from the start to the end, both included.
  std::vector<glm::vec3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::Invalid;
  /// Length along the corners, metres.
  float Length() const;
};

struct NavMeshHit {
  glm::vec3 position{0};
  /// From the sampled point to `position`, metres.
  float distance = 0;
  bool hit = false;
};

class NavMesh {
 public:
  /// The nearest point of the mesh within `maxDistance` of `position` (a box of that half
  /// size around it); false when there is none.
  static bool SamplePosition(glm::vec3 position, NavMeshHit& hit, float maxDistance);
  /// The path between two points, each first moved to the mesh within 2 m sideways and 4 m up
  /// or down; false when either has no mesh near it.
  static bool CalculatePath(glm::vec3 from, glm::vec3 to, NavMeshPath& path);
};

}  // namespace fs
