/*
 * Passes an agent's calls on to the navigation system it is registered with. Nothing here assigns
 * `system_` or `crowdIndex_`; the system does that as a friend, and a null `system_` makes each
 * call fall back to a harmless answer.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/log/Log.h"
#include "platform/navigation/NavMeshSystem.h"

namespace fs {

NavAgent::~NavAgent() {
  // An agent destroyed without `OnDisable` would otherwise stay registered.
  if (system_) system_->Remove(*this);
}

void NavAgent::OnEnable() {
  if (NavMeshSystem* s = NavMeshSystem::Current()) {
    s->Add(*this);
  } else {
    Log::Tracef("NavAgent {}: the runtime has no navigation", name());
  }
}

void NavAgent::OnDisable() {
  if (system_) system_->Remove(*this);
}

bool NavAgent::SetDestination(glm::vec3 target) {
  if (!system_) {
    Log::Tracef("NavAgent {}: not active on a navigation mesh; the destination is ignored", name());
    return false;
  }
  return system_->SetDestination(*this, target);
}

void NavAgent::ResetPath() {
  if (system_) system_->ResetPath(*this);
}

// Slot 0 counts as on the mesh; -1 is the value before joining.
bool NavAgent::isOnNavMesh() const { return crowdIndex_ >= 0; }
// A path still being planned does not count, even with `hasPath_` set.
bool NavAgent::hasPath() const { return hasPath_ && !pathPending(); }
bool NavAgent::pathPending() const { return system_ && system_->PathPending(*this); }

NavMeshPathStatus NavAgent::pathStatus() const {
  return system_ ? system_->PathStatus(*this) : NavMeshPathStatus::Invalid;
}

float NavAgent::remainingDistance() const {
  // Infinity keeps an arrival test such as `remainingDistance() <= stoppingDistance` false for an
  // unregistered agent.
  return system_ ? system_->RemainingDistance(*this) : std::numeric_limits<float>::infinity();
}

glm::vec3 NavAgent::velocity() const { return system_ ? system_->Velocity(*this) : glm::vec3(0); }

bool NavAgent::Warp(glm::vec3 position) {
  if (!system_) {
    Log::Tracef("NavAgent {}: not active; it cannot be warped", name());
    return false;
  }
  return system_->Warp(*this, position);
}

}  // namespace fs
