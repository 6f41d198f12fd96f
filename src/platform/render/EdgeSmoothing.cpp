/*
 * Lets the scene be drawn into an offscreen colour and depth target and then brings it to the
 * window. A frame calls Begin, draws, then calls Resolve, which either runs the smoothing shader
 * over the picture or copies it unfiltered by the shader. The target is kept between frames and
 * rebuilt when the size changes. A current GL context is needed throughout, including destruction.
 */
#include "platform/render/EdgeSmoothing.h"

#include <stdexcept>

#include "platform/render/SceneShaders.h"

namespace fs {

EdgeSmoothing::EdgeSmoothing(bool es) {
  std::string error;
  if (!program_.Build(es, shaders::kEdgeSmoothingVertex, shaders::kEdgeSmoothingFragment, error)) {
    throw std::runtime_error(error);
  }
  texel_ = program_.Uniform("uTexel");
  // glUniform calls act on the program in use. The sampler's unit is stored in the program, so
  // setting it once is enough.
  glUseProgram(program_.id());
  glUniform1i(program_.Uniform("uFrame"), 0);
  // The triangle in Resolve has no vertex attributes, but core profile GL still needs a vertex
  // array bound to draw.
  glGenVertexArrays(1, &emptyVertexArray_);
}

EdgeSmoothing::~EdgeSmoothing() {
  Release();
  glDeleteVertexArrays(1, &emptyVertexArray_);
}

void EdgeSmoothing::Release() {
  // GL ignores the name 0 in these calls, so releasing twice or before the first Begin does no
  // harm.
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
  size_ = {0, 0};
}

bool EdgeSmoothing::Begin(glm::ivec2 size) {
  if (size != size_) {
    Release();
    size_ = size;
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and this texture has none.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      // This also resets size_, so the next Begin tries to build the target again.
      Release();
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      return false;
    }
  }
  // Viewport and clearing are left to the caller.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return true;
}

void EdgeSmoothing::Resolve(glm::ivec2 windowSize, bool smooth) {
  if (!smooth) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Scales the picture when the target and window sizes differ.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
    return;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, windowSize.x, windowSize.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glUseProgram(program_.id());
  // The step between neighbouring pixels in texture coordinates, 1/1920 across for a target 1920
  // wide.
  const glm::vec2 texel = 1.0f / glm::vec2(size_);
  glUniform2fv(texel_, 1, &texel[0]);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, color_);
  glBindVertexArray(emptyVertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  // Culling is switched back on, while depth test and blending stay off for whatever draws next.
  glEnable(GL_CULL_FACE);
}

}  // namespace fs
