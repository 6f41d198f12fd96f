#pragma once
// A waypoint path measured along its length, the shape a path mover travels.
//
// Straight paths are the polyline of their waypoints. Curved paths are a centripetal
// Catmull-Rom spline through the waypoints (it passes through every one, without the loops and
// cusps the uniform form makes where waypoints are unevenly spaced), sampled into short chords
// so that distance along the curve is known and travel at a given speed is even.
//
// The waypoints sit on the curve as knots. A closed path has one more knot than waypoints:
// the first waypoint again, at the end of the lap.
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

namespace fs {

class PathCurve {
 public:
  PathCurve() = default;
  /// `points` in world space, metres.
  PathCurve(const std::vector<glm::vec3>& points, bool curved, bool closed);

  /// Metres from the first knot to the last.
  float length() const { return distances_.empty() ? 0.0f : distances_.back(); }
  size_t knotCount() const { return knots_.size(); }
  /// Metres along the curve of knot `k`.
  float knotDistance(size_t k) const { return knots_[k]; }
  /// The waypoint index of knot `k` (the closing knot of a closed path is waypoint 0).
  int knotWaypoint(size_t k) const { return static_cast<int>(k % waypointCount_); }
  bool closed() const { return closed_; }

  /// The point `distance` metres along the curve (clamped to its ends).
  glm::vec3 PointAt(float distance) const;
  /// Unit direction of travel at `distance`, moving toward the end when `direction` > 0 and
  /// toward the start otherwise; zero when the curve has no length.
  glm::vec3 DirectionAt(float distance, int direction) const;

 private:
  std::vector<glm::vec3> vertices_;  // chord ends
  std::vector<float> distances_;     // metres along the curve of each vertex
  std::vector<float> knots_;         // metres along the curve of each knot
  size_t waypointCount_ = 1;
  bool closed_ = false;
};

}  // namespace fs
