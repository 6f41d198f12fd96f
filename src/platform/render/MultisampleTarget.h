#pragma once
// An off-screen multisampled colour and depth buffer the cameras draw into, resolved onto the
// window's framebuffer before the UI: edges without stair steps at the high quality level.
#include <glm/glm.hpp>

#include "platform/render/Gl.h"

namespace fs {

class MultisampleTarget {
 public:
  MultisampleTarget() = default;
  ~MultisampleTarget();
  MultisampleTarget(const MultisampleTarget&) = delete;
  MultisampleTarget& operator=(const MultisampleTarget&) = delete;

  /// Binds the target for drawing, (re)made at `size` with `samples` (clamped to what the GL
  /// offers); false, with the window's framebuffer bound, when it cannot be had.
  bool Begin(glm::ivec2 size, int samples);
  /// Resolves the drawing onto the window's framebuffer and binds that.
  void Resolve();

 private:
  void Release();

  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  glm::ivec2 size_{0};
  int samples_ = 0;
};

}  // namespace fs
