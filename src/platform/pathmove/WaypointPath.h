#pragma once
// A path of waypoints for path movers to follow; one path may be shared by many movers.
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/Component.h"
#include "platform/pathmove/PathCurve.h"

namespace fs {

class WaypointPath final : public Component {
 public:
  /// The waypoints in order, in metres in the path object's local space (world positions when
  /// the path object sits unrotated at the origin, as scene builders usually leave it).
  std::vector<glm::vec3> points;
  /// A smooth curve through the waypoints instead of straight segments between them.
  bool curved = false;
  /// The last waypoint joins back to the first, making a circuit.
  bool closed = false;

  /// Takes the waypoints from the object's children, in child order (their local positions).
  void SetPointsFromChildren();
  size_t count() const { return points.size(); }
  /// Waypoint `index` in world space.
  glm::vec3 WorldPoint(size_t index) const;
  /// The path's shape in world space as it is now; movers take it when they start.
  PathCurve BuildCurve() const;
};

}  // namespace fs
