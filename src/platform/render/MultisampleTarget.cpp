/*
 * Begin keeps one set of multisampled buffers and rebuilds it only when the size or sample count
 * changes; Resolve copies the colour to the window. Resolve belongs after a Begin that returned
 * true, since otherwise there is no target to read.
 */
#include "platform/render/MultisampleTarget.h"

#include <algorithm>

namespace fs {

MultisampleTarget::~MultisampleTarget() { Release(); }

void MultisampleTarget::Release() {
  // GL ignores the name 0 here, so releasing an empty target is harmless.
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
  size_ = {0, 0};
  samples_ = 0;
}

bool MultisampleTarget::Begin(glm::ivec2 size, int samples) {
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  samples = std::min(samples, static_cast<int>(most));
  // One sample smooths nothing, so the caller is told to draw straight to the window.
  if (samples < 2) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return false;
  }
  if (size != size_ || samples != samples_) {
    // Release also clears the size and count, so the new ones are stored after it.
    Release();
    size_ = size;
    samples_ = samples;
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      // With the size back at zero, the next Begin tries again instead of taking this target as
      // ready.
      Release();
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      return false;
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return true;
}

void MultisampleTarget::Resolve() {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A multisampled source cannot be scaled by a blit, so both rectangles have the same size.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace fs
