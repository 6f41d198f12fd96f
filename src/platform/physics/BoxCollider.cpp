#include "platform/physics/BoxCollider.h"

#include "platform/physics/BulletBridge.h"

namespace fs {

BoxCollider::BoxCollider(glm::vec3 size, glm::vec3 center) : size_(size) { SetCenter(center); }

void BoxCollider::SetSize(glm::vec3 size) {
  size_ = size;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(glm::vec3 scale) const {
  const glm::vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, glm::vec3(1e-3f));
  auto shape = std::make_unique<btBoxShape>(bullet::ToBt(half));
  // Bullet's margin sits inside the box's extents, so thin boxes need a thinner margin.
  shape->setMargin(std::min(0.04f, glm::min(half.x, glm::min(half.y, half.z)) * 0.5f));
  return shape;
}

}  // namespace fs
