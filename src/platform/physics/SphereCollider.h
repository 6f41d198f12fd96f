#pragma once
// A sphere collider.
#include "platform/physics/Collider.h"

namespace fs {

class SphereCollider final : public Collider {
 public:
  /// `radius` in local metres; it scales with the largest axis of the lossy scale.
  explicit SphereCollider(float radius = 0.5f, glm::vec3 center = {0, 0, 0});

  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) const override;

 private:
  float radius_;
};

}  // namespace fs
