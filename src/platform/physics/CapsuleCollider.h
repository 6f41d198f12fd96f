#pragma once
// A capsule collider: a cylinder with hemispherical ends along one local axis.
#include "platform/physics/Collider.h"

namespace fs {

class CapsuleCollider final : public Collider {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  /// `radius` and total `height` (end to end, caps included) in local metres; a height below
  /// twice the radius makes a sphere.
  explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, Axis axis = Axis::Y,
                           glm::vec3 center = {0, 0, 0});

  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  Axis axis() const { return axis_; }
  void SetAxis(Axis axis);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) const override;

 private:
  float radius_;
  float height_;
  Axis axis_;
};

}  // namespace fs
