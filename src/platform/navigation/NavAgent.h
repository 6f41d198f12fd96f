#pragma once
// A navigation agent: walks its object over the baked navigation mesh toward a destination,
// steering around other agents, through DetourCrowd.
//
// The agent joins the crowd when enabled on an active object that stands on the mesh (within
// 1 m across and 2 m up or down); otherwise `isOnNavMesh()` is false and it ignores
// destinations until it is warped onto the mesh. The navigation system moves it before every
// frame's Update and writes its transform (the position at its feet plus `baseOffset`, and a
// yaw that turns toward its velocity). Setting the transform by hand moves the agent there.
//
// Units: metres, seconds, degrees.
#include <limits>

#include <glm/glm.hpp>

#include "platform/navigation/NavMesh.h"
#include "platform/object/Behaviour.h"

namespace fs {

class NavMeshSystem;

class NavAgent final : public Behaviour {
 public:
  // Tuning, read every frame.
  /// Top speed, metres per second.
  float speed = 3.5f;
  /// Metres per second squared.
  float acceleration = 8.0f;
  /// How fast the agent turns toward its motion, degrees per second.
  float angularSpeed = 120.0f;
  /// The agent stops this far short of its destination, metres.
  float stoppingDistance = 0.0f;
  /// Radius and height of the agent for steering around others, metres.
  float radius = 0.4f;
  float height = 1.8f;
  /// Height of the object's origin above the mesh, metres.
  float baseOffset = 0.0f;
  /// Whether the system writes the transform's position and rotation.
  bool updatePosition = true;
  bool updateRotation = true;

  /// Plans a path to the point of the mesh nearest `target`; false (with a log line) when the
  /// agent is off the mesh or no mesh is near the target.
  bool SetDestination(glm::vec3 target);
  /// The point the agent is heading for (where the last destination met the mesh).
  glm::vec3 destination() const { return destination_; }
  /// Forgets the path; the agent slows to a halt.
  void ResetPath();

  /// A stopped agent keeps its path and slows to a halt; `Resume` walks on.
  bool isStopped() const { return stopped_; }
  void SetStopped(bool stopped) { stopped_ = stopped; }
  void Stop() { stopped_ = true; }
  void Resume() { stopped_ = false; }

  bool isOnNavMesh() const;
  /// True from a successful `SetDestination` until the path is reset (arrival keeps it).
  bool hasPath() const;
  /// True while the path is still being planned.
  bool pathPending() const;
  NavMeshPathStatus pathStatus() const;
  /// Length of the rest of the path, metres; infinity while it is unknown (pending, no path).
  float remainingDistance() const;
  /// Metres per second.
  glm::vec3 velocity() const;
  /// Moves the agent to the mesh point nearest `position` without walking; false when there is
  /// no mesh near it (the agent is then off the mesh). The path is reset.
  bool Warp(glm::vec3 position);

  void OnEnable() override;
  void OnDisable() override;
  ~NavAgent() override;

 private:
  friend class NavMeshSystem;
  NavMeshSystem* system_ = nullptr;  // set while the agent is in a crowd
  int crowdIndex_ = -1;
  bool stopped_ = false;
  bool hasPath_ = false;
  bool arrived_ = false;
  NavMeshPathStatus arrivedStatus_ = NavMeshPathStatus::Invalid;
  unsigned int targetRef_ = 0;  // the polygon the destination was put on
  glm::vec3 destination_{0};
  glm::vec3 writtenPosition_{std::numeric_limits<float>::quiet_NaN()};
  // Parameters last given to the crowd, to push only what changed.
  float pushedSpeed_ = -1, pushedAcceleration_ = -1, pushedRadius_ = -1, pushedHeight_ = -1;
  float pushedRange_ = -1;
  // Holding still (no speed, a target), and where the crowd's wall boundary of the agent was
  // centred when it began to.
  bool holding_ = false;
  glm::vec3 heldBoundaryCenter_{0};
};

}  // namespace fs
