/*
 * Answers mesh queries through the current runtime's navigation system, or fails with a log line
 * when there is none.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/log/Log.h"
#include "platform/navigation/NavMeshSystem.h"

namespace fs {

float NavMeshPath::Length() const {
  float length = 0;
  // Corners (0,0,0), (3,0,0), (3,0,4) give 3 + 4 = 7; none or one gives 0.
  for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
  return length;
}

bool NavMesh::SamplePosition(glm::vec3 position, NavMeshHit& hit, float maxDistance) {
  NavMeshSystem* s = NavMeshSystem::Current();
  if (!s) {
    hit = NavMeshHit{};
    Log::Trace("NavMesh::SamplePosition: the runtime has no navigation");
    return false;
  }
  return s->SamplePosition(position, hit, maxDistance);
}

bool NavMesh::CalculatePath(glm::vec3 from, glm::vec3 to, NavMeshPath& path) {
  NavMeshSystem* s = NavMeshSystem::Current();
  if (!s) {
    // Clears a reused path, so old corners do not outlive the failure.
    path = NavMeshPath{};
    Log::Trace("NavMesh::CalculatePath: the runtime has no navigation");
    return false;
  }
  return s->CalculatePath(from, to, path);
}

}  // namespace fs
