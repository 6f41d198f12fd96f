#include <gtest/gtest.h>

#include <limits>

#include "platform/render/Primitive.h"

namespace fs {
namespace {

// Every primitive, checked for what drawing relies on: indices in range, unit normals, a
// bounding box of the documented size, and triangles wound to face along their normals
// (a wrongly wound face is culled and leaves a hole).
TEST(Primitive, MeshesHaveTheDocumentedSizeAndFaceOutward) {
  for (int k = 0; k < kPrimitiveKindCount; ++k) {
    const auto kind = static_cast<PrimitiveKind>(k);
    SCOPED_TRACE(PrimitiveName(kind));
    const MeshData mesh = BuildPrimitive(kind);
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);

    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const MeshVertex& v : mesh.vertices) {
      EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f);
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    const glm::vec3 size = PrimitiveSize(kind);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(hi[axis] - lo[axis], size[axis], 1e-4f) << "axis " << axis;
      EXPECT_NEAR(hi[axis] + lo[axis], 0, 1e-4f) << "centred on axis " << axis;
    }

    int inward = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      for (int j = 0; j < 3; ++j) ASSERT_LT(mesh.indices[i + j], mesh.vertices.size());
      const MeshVertex& a = mesh.vertices[mesh.indices[i]];
      const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
      const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
      const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
      if (glm::dot(face, a.normal + b.normal + c.normal) < 0) ++inward;
      // Outward means away from the centre too, for every shape here is convex.
      const glm::vec3 centre = (a.position + b.position + c.position) / 3.0f;
      if (glm::length(face) > 1e-6f && glm::length(centre) > 1e-4f) {
        EXPECT_GE(glm::dot(face, centre), -1e-6f) << "triangle " << i / 3;
      }
    }
    EXPECT_EQ(inward, 0);
  }
}

TEST(Primitive, FlatPrimitivesFaceTheWayLevelsExpect) {
  struct Case {
    PrimitiveKind kind;
    glm::vec3 facing;
  };
  for (const Case& c : {Case{PrimitiveKind::Plane, {0, 1, 0}}, Case{PrimitiveKind::Quad, {0, 0, -1}}}) {
    SCOPED_TRACE(PrimitiveName(c.kind));
    for (const MeshVertex& v : BuildPrimitive(c.kind).vertices) EXPECT_EQ(v.normal, c.facing);
  }
}

}  // namespace
}  // namespace fs
