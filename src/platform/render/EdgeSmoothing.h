#pragma once
// The 3D view's off-screen target: the cameras draw into an off-screen colour texture when the
// edges are to be smoothed or the view is drawn below the window's resolution, and it is then
// put on the window's framebuffer, before the UI. Smoothing is anti-aliasing after the fact
// (FXAA): one full-screen pass blends along the edges it finds by their contrast. It costs one
// pass over the screen whatever the scene holds, where multisampling multiplies the cost of
// every triangle on a software rasteriser. A smaller target is stretched over the window by
// the same pass, or by a filtered copy when nothing is smoothed.
#include <glm/glm.hpp>

#include "platform/render/Gl.h"
#include "platform/render/ShaderProgram.h"

namespace fs {

class EdgeSmoothing {
 public:
  /// Builds the program; throws std::runtime_error when the driver refuses it.
  explicit EdgeSmoothing(bool es);
  ~EdgeSmoothing();
  EdgeSmoothing(const EdgeSmoothing&) = delete;
  EdgeSmoothing& operator=(const EdgeSmoothing&) = delete;

  /// Binds the off-screen target for drawing, (re)made at `size`; false, with the window's
  /// framebuffer bound, when it cannot be had.
  bool Begin(glm::ivec2 size);
  /// Draws the picture onto the window's framebuffer of `windowSize`, smoothed or only
  /// stretched, and binds that.
  void Resolve(glm::ivec2 windowSize, bool smooth);

 private:
  void Release();

  ShaderProgram program_;
  GLint texel_ = -1;
  GLuint emptyVertexArray_ = 0;
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  glm::ivec2 size_{0};
};

}  // namespace fs
