#pragma once
// The GPU copies of the models' parts, uploaded the first time a model is drawn and kept for
// the GL context's life (models are few and shared by every object that shows them). A
// model's images are uploaded once each, however many parts share them.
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
inline constexpr GLuint kUvAttribute = 5;
// The texture unit the mesh program samples a part's base-colour image from (the surface
// layers and the shadow map take 0 and 1); uploads go through it too, leaving those bound.
inline constexpr int kBaseTextureUnit = 2;

struct GpuModelPart {
  GLuint vertexArray = 0;
  GLsizei indexCount = 0;
  GLuint texture = 0;  // the part's base-colour image, mipmapped; 0 for none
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
    std::vector<GLuint> textures;
  };
  std::unordered_map<const Model*, Entry> entries_;
};

}  // namespace fs
