#include "platform/pathmove/PathCurve.h"

#include <algorithm>
#include <cmath>

namespace fs {
namespace {

// Chords per curved segment: fine enough that the chord length is within a fraction of a
// percent of the arc for the bends of a road or a patrol.
constexpr int kChordsPerSegment = 16;

// Knot spacing of the centripetal form: the square root of the distance between points. A
// floor keeps coincident points from dividing by zero.
float KnotStep(glm::vec3 a, glm::vec3 b) { return std::max(std::sqrt(glm::length(b - a)), 1e-4f); }

// The point at `u` in [0, 1] of the spline segment from p1 to p2 (Barry and Goldman's
// pyramidal form of Catmull-Rom with non-uniform knots).
glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float u) {
  const float t0 = 0;
  const float t1 = t0 + KnotStep(p0, p1);
  const float t2 = t1 + KnotStep(p1, p2);
  const float t3 = t2 + KnotStep(p2, p3);
  const float t = t1 + (t2 - t1) * u;
  const glm::vec3 a1 = ((t1 - t) * p0 + (t - t0) * p1) / (t1 - t0);
  const glm::vec3 a2 = ((t2 - t) * p1 + (t - t1) * p2) / (t2 - t1);
  const glm::vec3 a3 = ((t3 - t) * p2 + (t - t2) * p3) / (t3 - t2);
  const glm::vec3 b1 = ((t2 - t) * a1 + (t - t0) * a2) / (t2 - t0);
  const glm::vec3 b2 = ((t3 - t) * a2 + (t - t1) * a3) / (t3 - t1);
  return ((t2 - t) * b1 + (t - t1) * b2) / (t2 - t1);
}

}  // namespace

PathCurve::PathCurve(const std::vector<glm::vec3>& points, bool curved, bool closed)
    : waypointCount_(std::max<size_t>(points.size(), 1)), closed_(closed && points.size() > 1) {
  const size_t n = points.size();
  if (n == 0) return;
  const size_t segments = closed_ ? n : n - 1;
  // The neighbours of an open path's ends are mirrored, so the curve leaves the first point
  // heading for the second.
  auto at = [&](long i) -> glm::vec3 {
    if (closed_) return points[static_cast<size_t>((i % long(n) + long(n)) % long(n))];
    if (i < 0) return 2.0f * points[0] - points[std::min<size_t>(1, n - 1)];
    if (i >= long(n)) return 2.0f * points[n - 1] - points[n >= 2 ? n - 2 : 0];
    return points[static_cast<size_t>(i)];
  };

  vertices_.push_back(points[0]);
  knots_.push_back(0);
  for (size_t s = 0; s < segments; ++s) {
    const long i = static_cast<long>(s);
    const int chords = curved ? kChordsPerSegment : 1;
    for (int c = 1; c <= chords; ++c) {
      const float u = static_cast<float>(c) / static_cast<float>(chords);
      // The segment's last chord ends exactly on the waypoint.
      vertices_.push_back(c == chords ? at(i + 1) : CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), u));
    }
  }
  distances_.resize(vertices_.size());
  distances_[0] = 0;
  for (size_t v = 1; v < vertices_.size(); ++v) {
    distances_[v] = distances_[v - 1] + glm::length(vertices_[v] - vertices_[v - 1]);
  }
  const size_t perSegment = curved ? kChordsPerSegment : 1;
  for (size_t s = 1; s <= segments; ++s) knots_.push_back(distances_[s * perSegment]);
}

glm::vec3 PathCurve::PointAt(float distance) const {
  if (vertices_.empty()) return glm::vec3(0);
  if (distance <= 0) return vertices_.front();
  if (distance >= length()) return vertices_.back();
  const size_t i = static_cast<size_t>(std::upper_bound(distances_.begin(), distances_.end(), distance) -
                                       distances_.begin());
  const float span = distances_[i] - distances_[i - 1];
  const float f = span > 0 ? (distance - distances_[i - 1]) / span : 0.0f;
  return glm::mix(vertices_[i - 1], vertices_[i], f);
}

glm::vec3 PathCurve::DirectionAt(float distance, int direction) const {
  if (vertices_.size() < 2 || length() <= 0) return glm::vec3(0);
  const long last = static_cast<long>(vertices_.size()) - 2;  // index of the last chord
  // The chord being travelled: ahead of the point in the direction of travel.
  long chord;
  if (direction > 0) {
    chord = static_cast<long>(std::upper_bound(distances_.begin(), distances_.end(), distance) -
                              distances_.begin()) - 1;
  } else {
    chord = static_cast<long>(std::lower_bound(distances_.begin(), distances_.end(), distance) -
                              distances_.begin()) - 1;
  }
  chord = std::clamp(chord, 0L, last);
  // Step past chords of no length (coincident waypoints) to the next one that has a heading.
  const long step = direction > 0 ? 1 : -1;
  for (long c = chord; c >= 0 && c <= last; c += step) {
    const glm::vec3 d = vertices_[size_t(c + 1)] - vertices_[size_t(c)];
    const float len = glm::length(d);
    if (len > 1e-6f) return (direction > 0 ? d : -d) / len;
  }
  return glm::vec3(0);
}

}  // namespace fs
