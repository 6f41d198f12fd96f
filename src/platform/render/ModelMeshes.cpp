/*
 * Caches GPU copies of models, keyed by the model's address. The first call to Parts for a model
 * uploads its images and geometry and records the GL names in the model's entry; later calls
 * return the stored parts. Nothing is evicted, and the destructor frees what the entries recorded.
 */
#include "platform/render/ModelMeshes.h"

#include <cstddef>
#include <map>

namespace fs {

ModelMeshes::~ModelMeshes() {
  for (auto& [key, entry] : entries_) {
    for (const GpuModelPart& part : entry.parts) glDeleteVertexArrays(1, &part.vertexArray);
    glDeleteBuffers(static_cast<GLsizei>(entry.buffers.size()), entry.buffers.data());
    glDeleteTextures(static_cast<GLsizei>(entry.textures.size()), entry.textures.data());
  }
}

namespace {

GLuint UploadImage(const ModelImage& image) {
  GLuint texture = 0;
  // Binding goes to the active unit, so the unit is chosen before the texture is bound. It stays
  // the active unit afterwards.
  glActiveTexture(GL_TEXTURE0 + kBaseTextureUnit);
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // Mipmaps are built from level 0, so this must follow the pixel upload; the minifying filter
  // below needs the full chain.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glBindTexture(GL_TEXTURE_2D, 0);
  return texture;
}

}  // namespace

const std::vector<GpuModelPart>& ModelMeshes::Parts(const std::shared_ptr<const Model>& model) {
  const auto found = entries_.find(model.get());
  if (found != entries_.end()) return found->second.parts;
  // Growing an unordered_map does not move its elements, so part lists returned earlier stay valid
  // when other models are added.
  Entry& entry = entries_[model.get()];
  entry.model = model;
  // Lives for this call only: parts of one model share a texture, while an image used by two
  // models is uploaded for each.
  std::map<const ModelImage*, GLuint> uploaded;
  for (const ModelPart& part : model->parts) {
    GpuModelPart gpu;
    if (part.texture) {
      // A missing key starts at 0, which GL never generates as a texture name, so 0 means not
      // uploaded yet. The reference writes the new name back into the map.
      GLuint& texture = uploaded[part.texture.get()];
      if (!texture) {
        texture = UploadImage(*part.texture);
        entry.textures.push_back(texture);
      }
      gpu.texture = texture;
    }
    glGenVertexArrays(1, &gpu.vertexArray);
    glBindVertexArray(gpu.vertexArray);
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    entry.buffers.insert(entry.buffers.end(), buffers, buffers + 2);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(part.vertices.size() * sizeof(ModelVertex)),
                 part.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    // These indices are 32-bit, so draws must pass GL_UNSIGNED_INT.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(part.indices.size() * sizeof(uint32_t)),
                 part.indices.data(), GL_STATIC_DRAW);
    const auto attribute = [](GLuint location, GLint size, size_t offset) {
      glEnableVertexAttribArray(location);
      glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(ModelVertex), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(ModelVertex, position));
    attribute(1, 3, offsetof(ModelVertex, normal));
    attribute(kJointsAttribute, 4, offsetof(ModelVertex, joints));
    attribute(kWeightsAttribute, 4, offsetof(ModelVertex, weights));
    attribute(kColorAttribute, 4, offsetof(ModelVertex, color));
    attribute(kUvAttribute, 2, offsetof(ModelVertex, uv));
    gpu.indexCount = static_cast<GLsizei>(part.indices.size());
    entry.parts.push_back(gpu);
  }
  glBindVertexArray(0);
  return entry.parts;
}

}  // namespace fs
