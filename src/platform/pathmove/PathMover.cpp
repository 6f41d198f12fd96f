#include "platform/pathmove/PathMover.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/pathmove/PathMoverSystem.h"
#include "platform/runtime/Runtime.h"

namespace fs {
namespace {

// A path whose laps are tiny next to one frame's travel could otherwise be lapped millions of
// times in a frame; beyond this many waypoints the rest of the frame's travel is dropped.
constexpr int kMaxArrivalsPerStep = 1000;

glm::quat LookRotation(glm::vec3 forward) {
  glm::vec3 up(0, 1, 0);
  if (std::abs(glm::dot(forward, up)) > 0.9999f) up = glm::vec3(0, 0, 1);
  const glm::vec3 right = glm::normalize(glm::cross(up, forward));
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

}  // namespace

void PathMover::OnEnable() {
  if (auto* system = Runtime::Get().GetSystem<PathMoverSystem>()) system->Add(*this);
}

void PathMover::OnDisable() {
  if (auto* system = Runtime::Get().GetSystem<PathMoverSystem>()) system->Remove(*this);
}

void PathMover::Start() {
  if (playOnStart && path) StartMove();
}

void PathMover::StartMove() {
  if (!path) {
    Log::Tracef("PathMover on {}: no path to follow", name());
    return;
  }
  if (path->count() == 0) {
    Log::Tracef("PathMover on {}: path {} has no points", name(), path->name());
    return;
  }
  if (!Runtime::Get().GetSystem<PathMoverSystem>()) {
    Log::Tracef("PathMover on {}: no PathMoverSystem in this runtime; it will not move", name());
  }
  curve_ = path->BuildCurve();
  const int last = static_cast<int>(path->count()) - 1;
  direction_ = reverse ? -1 : 1;
  const int start = startPoint < 0 ? (reverse ? last : 0) : std::min(startPoint, last);
  // Going backwards round a circuit from waypoint 0 leaves from its closing knot.
  knot_ = (curve_.closed() && reverse && start == 0) ? curve_.knotCount() - 1 : static_cast<size_t>(start);
  distance_ = curve_.knotDistance(knot_);
  ++run_;
  moving_ = true;
  paused_ = false;
  leadIn_ = moveToPath;
  arrivalPending_ = !moveToPath;
  if (!moveToPath) transform().SetPosition(curve_.PointAt(distance_));
}

void PathMover::Stop() {
  ++run_;
  moving_ = false;
  paused_ = false;
  leadIn_ = false;
  arrivalPending_ = false;
}

void PathMover::Pause(float seconds) {
  if (!moving_ || seconds <= 0) return;
  paused_ = true;
  pausedIndefinitely_ = false;
  pauseLeft_ = seconds;
}

void PathMover::Pause() {
  if (!moving_) return;
  paused_ = true;
  pausedIndefinitely_ = true;
}

void PathMover::Resume() { paused_ = false; }

void PathMover::ChangeSpeed(float metresPerSecond) { speed = std::max(0.0f, metresPerSecond); }

bool PathMover::Interrupted(uint32_t run) const {
  return run != run_ || !moving_ || paused_ || !isActiveAndEnabled();
}

bool PathMover::Arrive(size_t k, uint32_t run) {
  knot_ = k;
  distance_ = curve_.knotDistance(k);
  transform().SetPosition(curve_.PointAt(distance_));
  currentWaypoint_ = curve_.knotWaypoint(k);
  waypointReached.Invoke(currentWaypoint_);
  if (Interrupted(run)) return false;

  const size_t lastKnot = curve_.knotCount() - 1;
  const bool atEnd = direction_ > 0 ? k == lastKnot : k == 0;
  if (!atEnd) return true;
  pathEnded.Invoke();
  if (Interrupted(run)) return false;

  const bool degenerate = lastKnot == 0 || curve_.length() <= 0;
  if (loopType == PathLoop::Once || degenerate) {
    moving_ = false;
    return false;
  }
  if (loopType == PathLoop::PingPong) {
    direction_ = -direction_;
    return true;
  }
  // Loop: a circuit's closing knot is its first waypoint, already raised; an open path jumps
  // back to its start, which counts as reached again.
  const size_t restart = direction_ > 0 ? 0 : lastKnot;
  if (curve_.closed()) {
    knot_ = restart;
    distance_ = curve_.knotDistance(restart);
    return true;
  }
  return Arrive(restart, run);
}

void PathMover::Advance(float dt) {
  if (!moving_) return;
  const uint32_t run = run_;
  float timeLeft = dt;

  // 1. A pause holds the mover; the part of the frame after a timed pause ends is travelled.
  if (paused_) {
    if (pausedIndefinitely_) return;
    pauseLeft_ -= dt;
    if (pauseLeft_ > 0) return;
    paused_ = false;
    timeLeft = -pauseLeft_;
  }

  // 2. The lead-in: straight from where the object stands to the start waypoint.
  if (leadIn_) {
    const glm::vec3 target = curve_.PointAt(curve_.knotDistance(knot_));
    const glm::vec3 here = transform().position();
    const float gap = glm::length(target - here);
    const float reach = speed * timeLeft;
    if (reach < gap) {
      const glm::vec3 heading = (target - here) / gap;
      transform().SetPosition(here + heading * reach);
      Face(heading, dt);
      return;
    }
    timeLeft -= speed > 0 ? gap / speed : timeLeft;
    leadIn_ = false;
    arrivalPending_ = true;
  }

  // 3. The start waypoint, reached when following begins.
  if (arrivalPending_) {
    arrivalPending_ = false;
    if (!Arrive(knot_, run)) return;
  }

  // 4. Travel, waypoint by waypoint, for the rest of the frame.
  int arrivals = 0;
  while (timeLeft > 0 && speed > 0 && arrivals < kMaxArrivalsPerStep) {
    // Arrive has dealt with the end of the path, so the next knot always exists.
    const size_t next = direction_ > 0 ? knot_ + 1 : knot_ - 1;
    const float gap = std::abs(curve_.knotDistance(next) - distance_);
    const float reach = speed * timeLeft;
    if (reach < gap) {
      distance_ += static_cast<float>(direction_) * reach;
      break;
    }
    timeLeft -= gap / speed;
    ++arrivals;
    if (!Arrive(next, run)) return;
  }

  // 5. Pose.
  transform().SetPosition(curve_.PointAt(distance_));
  Face(curve_.DirectionAt(distance_, direction_), dt);
}

void PathMover::Face(glm::vec3 direction, float dt) {
  if (facing == PathFacing::None) return;
  if (facing == PathFacing::Level) direction.y = 0;
  const float len = glm::length(direction);
  if (len < 1e-6f) return;
  const glm::quat goal = LookRotation(direction / len);
  if (turnSpeed <= 0) {
    transform().SetRotation(goal);
    return;
  }
  const glm::quat now = transform().rotation();
  const float angle = glm::degrees(glm::angle(glm::normalize(glm::inverse(now) * goal)));
  const float turn = turnSpeed * dt;
  transform().SetRotation(angle <= turn ? goal : glm::slerp(now, goal, turn / angle));
}

}  // namespace fs
