#pragma once
// Drives the CarController (or motorbike) on its object along a waypoint path at a set speed,
// through the same plain inputs a player gives: it steers toward a point ahead on the path
// (pure pursuit), slows for bends the tyres could not hold at speed, and at the end of an open
// path brakes to a stop there, pulls the handbrake and raises `pathEnded` once. A closed path
// is driven round and round.
//
// Units: metres, seconds, metres per second.
#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/pathmove/PathCurve.h"
#include "platform/pathmove/WaypointPath.h"

namespace fs {

class CarController;

class AiDriver final : public Behaviour {
 public:
  Ref<WaypointPath> path;
  /// Metres per second it drives at where the path allows.
  float speed = 12;
  /// The point it steers at lies this far ahead on the path: at least `lookAhead` metres, or
  /// what it covers in `lookAheadSeconds` at its speed.
  float lookAhead = 5;
  float lookAheadSeconds = 0.55f;
  /// Share of the tyres' grip it uses in bends (0..1).
  float cornering = 0.55f;
  /// Metres per second squared it plans to brake with before the end of the path.
  float stopping = 3;
  /// Raised once on stopping at the end of an open path.
  Event<> pathEnded;

  /// Metres along the path it has come (the nearest point of the path to it).
  float progress() const { return progress_; }
  /// True from stopping at the end of an open path until a new path is followed.
  bool arrived() const { return arrived_; }
  /// Takes the path's shape as it is now and starts from the point of it nearest the car.
  void Follow(Ref<WaypointPath> newPath);

  void Start() override;
  void FixedUpdate() override;

 private:
  /// Moves `progress_` to the point of the path nearest `position`, searching near the last.
  void Track(glm::vec3 position, float window);
  /// The speed the path allows from `progress_` on.
  float AllowedSpeed(const CarController& car) const;

  Ref<CarController> car_;
  PathCurve curve_;
  float progress_ = 0;
  bool arrived_ = false;
  bool following_ = false;
};

}  // namespace fs
