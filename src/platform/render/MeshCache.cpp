/*
 * Builds a vertex array with its own vertex and index buffer for each primitive kind, stored at
 * the kind's enum value. Bind uses the same value as its index, so a draw needs just the bound
 * array and the returned count.
 */
#include "platform/render/MeshCache.h"

#include <cstddef>

namespace fs {

MeshCache::MeshCache() {
  for (int k = 0; k < kPrimitiveKindCount; ++k) {
    const MeshData data = BuildPrimitive(static_cast<PrimitiveKind>(k));
    GpuMesh& m = meshes_[k];
    glGenVertexArrays(1, &m.vertexArray);
    glBindVertexArray(m.vertexArray);
    glGenBuffers(1, &m.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m.indexBuffer);
    // The vertex array records this binding, so it must be bound first; Bind then brings the
    // indices back with it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indexBuffer);
    // Indices are 16-bit, so draws must pass GL_UNSIGNED_SHORT.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint16_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    m.indexCount = static_cast<GLsizei>(data.indices.size());
  }
  // Unbound so that a later index buffer binding cannot alter the last mesh.
  glBindVertexArray(0);
}

MeshCache::~MeshCache() {
  for (GpuMesh& m : meshes_) {
    glDeleteBuffers(1, &m.indexBuffer);
    glDeleteBuffers(1, &m.vertexBuffer);
    glDeleteVertexArrays(1, &m.vertexArray);
  }
}

GLsizei MeshCache::Bind(PrimitiveKind kind) const {
  const GpuMesh& m = meshes_[static_cast<size_t>(kind)];
  glBindVertexArray(m.vertexArray);
  return m.indexCount;
}

}  // namespace fs
