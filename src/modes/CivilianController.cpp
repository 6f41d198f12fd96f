#include "modes/CivilianController.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/object/SceneObject.h"
#include "platform/random/Random.h"

namespace fs {

void CivilianController::Start() {
  if (!animator) animator = GetComponent<Animator>();
  if (!navMeshAgent) navMeshAgent = GetComponent<NavAgent>();
  if (!isIdleAtStart) GoToNextPoint();
}

void CivilianController::Update() {
  NavAgent* agent = navMeshAgent.get();
  if (isIdleAtStart || !agent || agent->pathPending() || agent->remainingDistance() >= kArrivedDistance) return;
  // Only one rest at a time: the frames of a rest are all "arrived".
  if (IsRoutineRunning("Rest")) return;
  if (destinationIndex % 2 == 1) {
    StartRoutine("Rest", Rest());
  } else {
    GoToNextPoint();
  }
}

void CivilianController::GoToNextPoint() {
  if (walkPoints.empty()) return;
  if (const Transform* point = walkPoints[destinationIndex].get()) destination = point->position();
  if (NavAgent* agent = navMeshAgent.get()) {
    agent->SetDestination(destination);
    agent->speed = walkSpeed;
  }
  if (animator) animator->SetBool("Walk", true);
  destinationIndex = (destinationIndex + 1) % static_cast<int>(walkPoints.size());
}

Routine CivilianController::Rest() {
  if (navMeshAgent) navMeshAgent->speed = 0;
  if (animator) {
    animator->SetBool("Walk", false);
    animator->SetTrigger("Idle");
  }
  co_await Seconds(kRestSeconds);
  GoToNextPoint();
}

void CivilianController::RunCivilian() {
  // 1. No more walking: a rest under way would send it back to its walk points.
  isIdleAtStart = true;
  StopRoutine("Rest");
  // 2. Where to.
  const glm::vec3 target = isOneDirection && goToOneDirection ? goToOneDirection->position()
                                                              : GetRandomPoint(transform().position(), kFleeDistance);
  // 3. Off at a run.
  destination = target;
  if (NavAgent* agent = navMeshAgent.get()) {
    agent->SetDestination(target);
    agent->speed = runSpeed;
  }
  if (animator) {
    animator->SetBool("Walk", false);
    animator->SetBool("Run", true);
  }
  // 4. Gone a while later.
  StopRoutine("DisableAfterRun");
  StartRoutine("DisableAfterRun", DisableAfterRun());
}

Routine CivilianController::DisableAfterRun() {
  co_await Seconds(disableTime);
  gameObject().SetActive(false);
}

glm::vec3 CivilianController::GetRandomPoint(glm::vec3 center, float maxDistance) {
  // Uniform in the ball: a uniform direction and the cube root of a uniform radius share.
  const float z = Random::Range(-1.0f, 1.0f);
  const float angle = Random::Range(0.0f, 6.2831853f);
  const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
  const float r = maxDistance * std::cbrt(Random::Value());
  const glm::vec3 sample = center + r * glm::vec3(ring * std::cos(angle), z, ring * std::sin(angle));
  NavMeshHit hit;
  if (NavMesh::SamplePosition(sample, hit, maxDistance)) return hit.position;
  return center;
}

}  // namespace fs
