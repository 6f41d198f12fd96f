#include "platform/render/ShadowMap.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace fs {

glm::mat4 FitShadowMatrix(glm::vec3 eye, glm::vec3 forward, glm::vec3 toSun, float distance, int size) {
  const float radius = distance * 0.5f;
  const glm::vec3 centre = eye + forward * radius;
  const glm::vec3 up = std::abs(toSun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  // Far enough back along the sun's ray that casters behind the view (houses, trees) still
  // throw their shadows into it.
  constexpr float kBehind = 80;
  glm::mat4 view = glm::lookAtRH(centre + toSun * kBehind, centre, up);
  // Snap the view's origin to the texel grid.
  const float texel = 2 * radius / static_cast<float>(size);
  const glm::vec4 origin = view * glm::vec4(0, 0, 0, 1);
  const glm::vec2 snapped = glm::floor(glm::vec2(origin) / texel) * texel;
  view = glm::translate(glm::mat4(1), glm::vec3(snapped - glm::vec2(origin), 0)) * view;
  const glm::mat4 projection = glm::orthoRH_NO(-radius, radius, -radius, radius, 0.5f, kBehind + radius * 2);
  const glm::mat4 toTexture = glm::translate(glm::mat4(1), glm::vec3(0.5f)) * glm::scale(glm::mat4(1), glm::vec3(0.5f));
  return toTexture * projection * view;
}

ShadowMap::~ShadowMap() { Release(); }

void ShadowMap::Release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
  framebuffer_ = texture_ = 0;
  size_ = 0;
}

GLuint ShadowMap::texture() {
  if (texture_ == 0) {
    GLint drawing = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
    Allocate(1);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
  }
  return texture_;
}

void ShadowMap::BeginDepthPass(int size) {
  if (size != size_) Allocate(size);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  glClear(GL_DEPTH_BUFFER_BIT);
}

// Leaves the new map's framebuffer bound.
void ShadowMap::Allocate(int size) {
  Release();
  size_ = size;
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  // Linear filtering with comparison gives every lookup a 2x2 percentage-closer filter.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  glClear(GL_DEPTH_BUFFER_BIT);  // all far: a map nothing was drawn into shades nothing
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace fs
