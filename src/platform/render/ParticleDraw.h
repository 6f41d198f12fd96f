#pragma once
// Draws the particle pool for one camera: blended smoke, dust and blood first, then the
// glowing fire, flashes, sparks and tracers added over them; neither writes depth.
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Gl.h"
#include "platform/render/Particles.h"
#include "platform/render/ShaderProgram.h"

namespace fs {

struct RenderSettings;

class ParticleDraw {
 public:
  /// Builds the program; throws std::runtime_error when the driver refuses it.
  explicit ParticleDraw(bool es);
  ~ParticleDraw();
  ParticleDraw(const ParticleDraw&) = delete;
  ParticleDraw& operator=(const ParticleDraw&) = delete;

  /// Returns the number of sprites drawn.
  int Draw(const ParticlePool& pool, const glm::mat4& view, const glm::mat4& viewProjection, glm::vec3 eye,
           const RenderSettings& settings, int fogMode);

 private:
  struct Vertex {
    glm::vec3 position;
    glm::vec2 corner;
    glm::vec4 color;
  };
  void Append(const Particle& p, glm::vec3 right, glm::vec3 up, glm::vec3 eye);

  ShaderProgram program_;
  GLint viewProjection_ = -1, cameraPosition_ = -1, fogMode_ = -1, fogParams_ = -1, fogColor_ = -1,
        additive_ = -1, nightVision_ = -1;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace fs
