#pragma once
// Ray, sphere and overlap queries over the objects of a Bullet world. Boxes, spheres and capsules are tested
// exactly here (Bullet's general convex ray cast is slower and only approximate for them);
// meshes and sweeps go through Bullet's own narrow phase. Internal to the physics facility.
#include <cstdint>
#include <vector>

#include "platform/physics/BulletBridge.h"
#include "platform/physics/Physics.h"
#include "platform/physics/QueryTree.h"

namespace fs {

/// Which colliders a query reports.
struct QueryFilter {
  uint32_t layerMask = 0xFFFFFFFFu;
  bool hitTriggers = true;
  const Collider* ignore = nullptr;
  const Rigidbody* ignoreBody = nullptr;
  const Transform* ignoreUnder = nullptr;
  bool Accepts(const Collider& collider) const;
};

class PhysicsQuery {
 public:
  explicit PhysicsQuery(QueryTree& tree) : tree_(tree) {}

  // `direction` is unit length and `maxDistance` finite in every call.
  bool Nearest(glm::vec3 origin, glm::vec3 direction, float maxDistance, const QueryFilter& filter,
               RaycastHit& hit) const;
  /// Every accepted collider the ray enters, nearest first.
  void All(glm::vec3 origin, glm::vec3 direction, float maxDistance, const QueryFilter& filter,
           std::vector<RaycastHit>& hits) const;
  bool SphereNearest(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                     const QueryFilter& filter, RaycastHit& hit) const;
  void Overlap(glm::vec3 center, float radius, const QueryFilter& filter, std::vector<Collider*>& out) const;

 private:
  QueryTree& tree_;
};

}  // namespace fs
