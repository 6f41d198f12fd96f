/*
 * Turns a pool's particles into triangles on the CPU and draws them in at most two calls. Draw
 * takes the camera's axes from the view matrix, has Append write six vertices for each particle,
 * uploads them in one buffer, then draws the alpha-blended range followed by the additive one.
 * Particles are not sorted by distance; within a range they keep the pool's order.
 */
#include "platform/render/ParticleDraw.h"

#include <cstddef>
#include <stdexcept>

#include "platform/render/RenderSettings.h"
#include "platform/render/SceneShaders.h"

namespace fs {

ParticleDraw::ParticleDraw(bool es) {
  std::string error;
  if (!program_.Build(es, shaders::kParticleVertex, shaders::kParticleFragment, error)) {
    throw std::runtime_error(error);
  }
  viewProjection_ = program_.Uniform("uViewProjection");
  cameraPosition_ = program_.Uniform("uCameraPosition");
  fogMode_ = program_.Uniform("uFogMode");
  fogParams_ = program_.Uniform("uFogParams");
  fogColor_ = program_.Uniform("uFogColor");
  additive_ = program_.Uniform("uAdditive");
  nightVision_ = program_.Uniform("uNightVision");
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, corner)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
}

ParticleDraw::~ParticleDraw() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

// Two triangles: a square facing the camera, or a streak along the particle's travel.
void ParticleDraw::Append(const Particle& p, glm::vec3 right, glm::vec3 up, glm::vec3 eye) {
  // The share of its life the particle has spent; `life` must not be zero. At age 1 of 4, t is
  // 0.25, so a size going from 2 to 4 is 2.5 and `half` is 1.25.
  const float t = p.age / p.life;
  const glm::vec4 color = glm::mix(p.colour, p.endColour, t);
  const float half = 0.5f * glm::mix(p.size, p.endSize, t);
  glm::vec3 across = right * half;
  glm::vec3 along = up * half;
  if (p.stretch > 0 && glm::length(p.velocity) > 0.01f) {
    // The streak's full length is speed times `stretch`: at speed 10 and stretch 0.1, `along` is
    // 0.5 long to either side of the centre.
    along = p.velocity * (p.stretch * 0.5f);
    // Perpendicular to both the travel and the line of sight, so the streak turns its broad side
    // to the eye.
    const glm::vec3 side = glm::cross(p.velocity, p.position - eye);
    // The cross product vanishes when the particle flies straight along the line of sight, and
    // normalising it would divide by zero; the camera's right stands in.
    across = glm::length(side) > 1e-6f ? glm::normalize(side) * half : right * half;
  }
  const Vertex corners[4] = {{p.position - across - along, {-1, -1}, color},
                             {p.position + across - along, {1, -1}, color},
                             {p.position + across + along, {1, 1}, color},
                             {p.position - across + along, {-1, 1}, color}};
  for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(corners[i]);
}

int ParticleDraw::Draw(const ParticlePool& pool, const glm::mat4& view, const glm::mat4& viewProjection,
                       glm::vec3 eye, const RenderSettings& settings, int fogMode) {
  if (pool.particles().empty()) return 0;
  // glm indexes columns first, so these are the first two rows of the view's rotation: the
  // camera's right and up in world space.
  const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
  const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
  vertices_.clear();
  size_t blended = 0;
  // One pass for each blend mode keeps each group contiguous. With three blended and two additive
  // particles, `blended` is 18 and the additive draw covers the 12 vertices from there.
  for (const bool additive : {false, true}) {
    for (const Particle& p : pool.particles()) {
      if (p.additive == additive) Append(p, right, up, eye);
    }
    if (!additive) blended = vertices_.size();
  }
  glUseProgram(program_.id());
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &viewProjection[0][0]);
  glUniform3fv(cameraPosition_, 1, &eye[0]);
  glUniform1i(fogMode_, fogMode);
  const glm::vec3 fogParams(settings.fogStartDistance, settings.fogEndDistance, settings.fogDensity);
  glUniform3fv(fogParams_, 1, &fogParams[0]);
  const glm::vec3 fogColor(settings.fogColor);
  glUniform3fv(fogColor_, 1, &fogColor[0]);
  glUniform1i(nightVision_, settings.nightVision ? 1 : 0);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glEnable(GL_DEPTH_TEST);
  // Particles are hidden by the depth already drawn but write none, so they do not cut holes in
  // one another.
  glDepthMask(GL_FALSE);
  // A streak's winding depends on its direction of travel, so culling could drop it.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  if (blended > 0) {
    glUniform1i(additive_, 0);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(blended));
  }
  if (vertices_.size() > blended) {
    glUniform1i(additive_, 1);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(blended), static_cast<GLsizei>(vertices_.size() - blended));
  }
  // Puts back blending off, depth writes on and culling on for later draws. The early return for
  // an empty pool changes no GL state.
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glBindVertexArray(0);
  return static_cast<int>(pool.particles().size());
}

}  // namespace fs
