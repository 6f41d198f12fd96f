/*
 * Builds a Bullet capsule from a radius, a total height and an axis, and asks the world to rebuild
 * it whenever one of these changes.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/physics/BulletBridge.h"

namespace fs {

CapsuleCollider::CapsuleCollider(float radius, float height, Axis axis, glm::vec3 center)
    : radius_(radius), height_(height), axis_(axis) {
  SetCenter(center);
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetAxis(Axis axis) {
  axis_ = axis;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(glm::vec3 scale) const {
  const glm::vec3 s = glm::abs(scale);
  const int a = static_cast<int>(axis_);
  // The radius follows the larger of the two axes across the capsule, the height its own axis.
  const float across = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
  // The floor keeps a zero radius or a flattened scale from giving a shape of no thickness.
  const float radius = std::max(radius_ * across, 1e-3f);
  // Bullet wants only the length between the caps: radius 0.5 and height 2 at scale 1 give 1,
  // while height 0.8 clamps to 0, a sphere.
  const float cylinder = std::max(height_ * s[a] - 2 * radius, 0.0f);
  switch (axis_) {
    case Axis::X: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case Axis::Z: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    case Axis::Y: break;
  }
  return std::make_unique<btCapsuleShape>(radius, cylinder);
}

}  // namespace fs
