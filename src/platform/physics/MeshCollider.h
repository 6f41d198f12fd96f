#pragma once
// A static triangle mesh collider (level geometry). Triangles face the side from which their
// corners run clockwise, the convention of left-handed level data; rays hit both sides.
#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"

class btTriangleIndexVertexArray;

namespace fs {

class MeshCollider final : public Collider {
 public:
  /// `vertices` in local metres; `indices` three per triangle.
  MeshCollider(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices);
  ~MeshCollider() override;

  const std::vector<glm::vec3>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) const override;

 private:
  std::vector<glm::vec3> vertices_;
  std::vector<uint32_t> indices_;
  // The scaled copy the Bullet shape points into; rebuilt with the shape.
  mutable std::vector<float> scaled_;
  mutable std::unique_ptr<btTriangleIndexVertexArray> arrays_;
};

}  // namespace fs
