/*
 * Turns a local radius and a scale into a Bullet sphere, calling ShapeChanged after a new radius
 * is stored.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/BulletBridge.h"

namespace fs {

SphereCollider::SphereCollider(float radius, glm::vec3 center) : radius_(radius) { SetCenter(center); }

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(glm::vec3 scale) const {
  const glm::vec3 s = glm::abs(scale);
  // Radius 0.5 at scale (1, -3, 2) gives 1.5; zero scale or a negative radius gives 0.001, never
  // an empty sphere.
  return std::make_unique<btSphereShape>(std::max(radius_ * std::max(s.x, std::max(s.y, s.z)), 1e-3f));
}

}  // namespace fs
