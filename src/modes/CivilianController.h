#pragma once
// A walking civilian: walks a loop of walk points with its navigation agent, resting 3 s at
// every point whose successor has an odd index, until it is told to run (its cage opened);
// then it flees to a set point or a random one on the mesh and is gone `disableTime` later.
//
// Animator parameters: "Walk" and "Run" (bools), "Idle" (trigger).
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Animator;
class NavAgent;
class Transform;

class CivilianController : public Behaviour {
 public:
  /// Flight target when `isOneDirection`.
  Ref<Transform> goToOneDirection;
  /// The loop of walk points.
  std::vector<Ref<Transform>> walkPoints;
  /// Own components (found at start when not set).
  Ref<Animator> animator;
  Ref<NavAgent> navMeshAgent;
  /// Current target, metres, world.
  glm::vec3 destination{0};
  /// Index of the next walk point.
  int destinationIndex = 0;
  /// Agent speeds, metres per second.
  float walkSpeed = 1.3f;
  float runSpeed = 7;
  /// Seconds from the start of a run until the civilian is deactivated.
  float disableTime = 10;
  /// Stands still instead of walking; set when the civilian starts running.
  bool isIdleAtStart = false;
  /// Belongs to a cage.
  bool isCagedCivilians = false;
  /// Runs to `goToOneDirection` instead of a random point.
  bool isOneDirection = false;

  /// Seconds of a rest; metres from a walk point that count as arrived; metres of the flight.
  static constexpr float kRestSeconds = 3;
  static constexpr float kArrivedDistance = 0.5f;
  static constexpr float kFleeDistance = 100;

  void Start() override;
  void Update() override;

  /// Flees: no more walk points, off to the flight target at `runSpeed`.
  void RunCivilian();
  /// A point chosen uniformly inside the sphere of `maxDistance` metres around `center`, moved
  /// to the nearest point of the navigation mesh within `maxDistance`; `center` itself when the
  /// mesh has no point there.
  static glm::vec3 GetRandomPoint(glm::vec3 center, float maxDistance);

 private:
  void GoToNextPoint();
  Routine Rest();
  Routine DisableAfterRun();
};

}  // namespace fs
