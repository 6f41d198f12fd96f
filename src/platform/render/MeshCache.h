#pragma once
// The GPU copy of every primitive mesh, built once per GL context.
#include <array>

#include "platform/render/Gl.h"
#include "platform/render/Primitive.h"

namespace fs {

class MeshCache {
 public:
  /// Uploads every primitive; the GL context must be current.
  MeshCache();
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  /// Binds the mesh's vertex array; returns its index count.
  GLsizei Bind(PrimitiveKind kind) const;

 private:
  struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
  };
  std::array<GpuMesh, kPrimitiveKindCount> meshes_{};
};

}  // namespace fs
