/*
 * Builds a Bullet triangle mesh shape from a vertex list and an index list. The constructor
 * repairs or empties the index list, so `CreateShape` can hand it to Bullet without checking
 * again. The shape reads `indices_`, `scaled_` and `arrays_` in place, so the collider must
 * outlive it.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/log/Log.h"
#include "platform/physics/BulletBridge.h"

namespace fs {

MeshCollider::MeshCollider(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
  if (indices_.size() % 3 != 0) {
    Log::Tracef("MeshCollider: {} indices is not a whole number of triangles; the rest is dropped",
                indices_.size());
    // Integer division rounds down to whole triangles: 8 indices give 8 / 3 * 3 = 6.
    indices_.resize(indices_.size() / 3 * 3);
  }
  for (uint32_t i : indices_) {
    if (i >= vertices_.size()) {
      Log::Tracef("MeshCollider: index {} is past the {} vertices; the mesh is left empty", i, vertices_.size());
      indices_.clear();
      break;
    }
  }
}

MeshCollider::~MeshCollider() = default;

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(glm::vec3 scale) const {
  if (indices_.empty()) {
    // Bullet cannot build a tree over nothing; an empty mesh takes part as a speck.
    return std::make_unique<btSphereShape>(1e-3f);
  }
  // Refilling this buffer changes the memory an earlier shape reads, so a shape from a previous
  // call must no longer be in use.
  scaled_.clear();
  scaled_.reserve(vertices_.size() * 3);
  for (glm::vec3 v : vertices_) {
    const glm::vec3 s = v * scale;
    scaled_.insert(scaled_.end(), {s.x, s.y, s.z});
  }
  btIndexedMesh mesh;
  mesh.m_numTriangles = static_cast<int>(indices_.size() / 3);
  mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices_.data());
  mesh.m_triangleIndexStride = 3 * sizeof(uint32_t);
  mesh.m_numVertices = static_cast<int>(vertices_.size());
  mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(scaled_.data());
  mesh.m_vertexStride = 3 * sizeof(float);
  mesh.m_indexType = PHY_INTEGER;
  mesh.m_vertexType = PHY_FLOAT;
  // Bullet stores the pointers and strides set above, not the numbers behind them.
  arrays_ = std::make_unique<btTriangleIndexVertexArray>();
  arrays_->addIndexedMesh(mesh, PHY_INTEGER);
  return std::make_unique<btBvhTriangleMeshShape>(arrays_.get(), true);
}

}  // namespace fs
