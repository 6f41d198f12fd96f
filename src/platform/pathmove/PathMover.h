#pragma once
// Moves its object along a waypoint path at a speed, in scaled time. The `PathMoverSystem`
// steps every enabled mover in frame step 3, before the behaviours' Update, so an Update reads
// this frame's position.
//
// Waypoints are reached in the order of travel and each one reached raises `waypointReached`
// with its index in the path (0 = the path's first point, whatever the direction). The start
// waypoint counts as reached when following begins (on the first step after `StartMove`, or on
// arrival when `moveToPath` brings the mover there first). When the last waypoint in the
// direction of travel has been reached, `pathEnded` is raised and the loop type decides:
//   - Once: following ends there (`isMoving()` turns false).
//   - Loop: an open path starts over at its first waypoint, which counts as reached again; a
//     closed path carries on round its circuit (arriving back at waypoint 0 is the end of a lap).
//   - PingPong: the mover turns back along the path; the end waypoint is not raised twice.
// A path of a single point, or of no length, ends at once whatever the loop type. Several
// waypoints passed in one long frame are all raised, in order. A listener that pauses, stops,
// restarts or disables the mover ends the frame's travel at that waypoint.
#include <cstdint>

#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"
#include "platform/pathmove/PathCurve.h"
#include "platform/pathmove/WaypointPath.h"

namespace fs {

enum class PathLoop { Once, Loop, PingPong };

enum class PathFacing {
  None,    // the rotation is left alone
  Travel,  // forward (+Z) points along the direction of travel, up and down included
  Level,   // as Travel, but turning about the vertical only, so the object stays upright
};

class PathMover final : public Behaviour {
 public:
  Ref<WaypointPath> path;
  /// Metres per second along the path (never negative).
  float speed = 5;
  PathLoop loopType = PathLoop::Once;
  /// Travel toward waypoint 0 instead of toward the last.
  bool reverse = false;
  /// Waypoint index to start from; -1 starts from the first waypoint in the direction of
  /// travel (the last one when `reverse`).
  int startPoint = -1;
  /// Travel in a straight line from where the object stands to the start waypoint first,
  /// instead of being put on it.
  bool moveToPath = false;
  /// Begin following in `Start`, when a path is set.
  bool playOnStart = true;
  PathFacing facing = PathFacing::Travel;
  /// Degrees per second the facing may turn; 0 turns at once.
  float turnSpeed = 0;

  /// Raised with the waypoint index on reaching each waypoint.
  Event<int> waypointReached;
  /// Raised on reaching the end of the path in the direction of travel (every lap or turn
  /// when looping).
  Event<> pathEnded;

  /// Begins following the path from the start point, reading the path's points as they are now.
  /// Refused with a log line when there is no path or it has no points.
  void StartMove();
  /// Ends following; `StartMove` begins again from the start point.
  void Stop();
  /// Holds still for `seconds` of scaled time, then goes on by itself (and `Resume` goes on
  /// sooner). Ignored when not following or when `seconds` is not positive.
  void Pause(float seconds);
  /// Holds still until `Resume`.
  void Pause();
  /// Ends a pause of either kind; nothing when not paused.
  void Resume();
  /// Sets the speed in metres per second from this moment on (negative values are taken as 0).
  void ChangeSpeed(float metresPerSecond);

  /// True from `StartMove` until the path ends (Once) or `Stop`, paused or not.
  bool isMoving() const { return moving_; }
  bool isPaused() const { return moving_ && paused_; }
  /// Index of the last waypoint reached; -1 before the first.
  int currentWaypoint() const { return currentWaypoint_; }

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  friend class PathMoverSystem;
  /// One step of `dt` scaled seconds.
  void Advance(float dt);
  /// Reaches knot `k`: raises its waypoint, and the end of the path when it is the last in the
  /// direction of travel. Returns false when a listener interrupted the travel.
  bool Arrive(size_t k, uint32_t run);
  bool Interrupted(uint32_t run) const;
  void Face(glm::vec3 direction, float dt);

  PathCurve curve_;
  bool moving_ = false;
  bool paused_ = false;
  bool pausedIndefinitely_ = false;
  float pauseLeft_ = 0;
  bool leadIn_ = false;          // travelling to the start waypoint (`moveToPath`)
  bool arrivalPending_ = false;  // on the start waypoint, which is still to be raised
  int direction_ = 1;            // +1 toward the path's end, -1 toward its start
  size_t knot_ = 0;              // the knot last reached (or being approached in the lead-in)
  float distance_ = 0;           // metres along the curve
  int currentWaypoint_ = -1;
  uint32_t run_ = 0;  // bumped by StartMove and Stop, so a step notices a listener's restart
};

}  // namespace fs
