#pragma once
// The seam between the physics facility and Bullet: value conversions and what each Bullet
// object stands for. Internal: only the facility's .cpp files include this, so game code never
// sees a Bullet type.
#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace fs {
class Collider;
}

namespace fs::bullet {

inline btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform ToBt(glm::vec3 position, const glm::quat& rotation) {
  return btTransform(ToBt(rotation), ToBt(position));
}

/// What a Bullet object stands for; kept in its user index. Its user pointer is the Collider
/// (own objects) or the Rigidbody (bodies); every shape's user pointer is its Collider.
enum ObjectKind : int { kStaticCollider = 0, kTrigger = 1, kBody = 2 };

/// The collider of one part of an object: the compound child `child` of a body, else the
/// object's single shape. Null for a body's placeholder shape.
inline Collider* ColliderOfPart(const btCollisionObject& object, int child) {
  const btCollisionShape* shape = object.getCollisionShape();
  if (shape->isCompound()) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (child < 0 || child >= compound->getNumChildShapes()) return nullptr;
    shape = compound->getChildShape(child);
  }
  return static_cast<Collider*>(shape->getUserPointer());
}

}  // namespace fs::bullet
