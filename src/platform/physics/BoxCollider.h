#pragma once
// A box collider: an axis-aligned box in the object's local space.
#include "platform/physics/Collider.h"

namespace fs {

class BoxCollider final : public Collider {
 public:
  /// `size` is the full edge length along each local axis, metres.
  explicit BoxCollider(glm::vec3 size = {1, 1, 1}, glm::vec3 center = {0, 0, 0});

  glm::vec3 size() const { return size_; }
  void SetSize(glm::vec3 size);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) const override;

 private:
  glm::vec3 size_;
};

}  // namespace fs
