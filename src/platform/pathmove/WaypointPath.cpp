/*
 * Keeps waypoints in the path object's local space and builds world-space curves from them; a
 * built curve is a snapshot that later edits to the points don't change.
 */
#include "platform/pathmove/WaypointPath.h"

#include "platform/object/Transform.h"

namespace fs {

void WaypointPath::SetPointsFromChildren() {
  points.clear();
  for (const Transform* child : transform().children()) points.push_back(child->localPosition());
}

glm::vec3 WaypointPath::WorldPoint(size_t index) const {
  return transform().TransformPoint(points.at(index));
}

PathCurve WaypointPath::BuildCurve() const {
  std::vector<glm::vec3> world;
  world.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i) world.push_back(WorldPoint(i));
  return PathCurve(world, curved, closed);
}

}  // namespace fs
