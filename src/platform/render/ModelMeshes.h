#pragma once
// The GPU copies of the models' parts, uploaded the first time a model is drawn and kept for
// the GL context's life (models are few and shared by every object that shows them).
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/model/Model.h"
#include "platform/render/Gl.h"

namespace fs {

// Vertex attribute locations the mesh and shadow programs read.
inline constexpr GLuint kJointsAttribute = 2;
inline constexpr GLuint kWeightsAttribute = 3;
inline constexpr GLuint kColorAttribute = 4;

struct GpuModelPart {
  GLuint vertexArray = 0;
  GLsizei indexCount = 0;
};

class ModelMeshes {
 public:
  ModelMeshes() = default;
  ~ModelMeshes();
  ModelMeshes(const ModelMeshes&) = delete;
  ModelMeshes& operator=(const ModelMeshes&) = delete;

  /// The parts of `model`, uploaded on first use; the GL context must be current.
  const std::vector<GpuModelPart>& Parts(const std::shared_ptr<const Model>& model);

 private:
  struct Entry {
    std::shared_ptr<const Model> model;  // held, so its address is never reused while cached
    std::vector<GpuModelPart> parts;
    std::vector<GLuint> buffers;
  };
  std::unordered_map<const Model*, Entry> entries_;
};

}  // namespace fs
