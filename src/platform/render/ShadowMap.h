#pragma once
// The sun's shadow map: one depth map fitted each frame around the part of the view where
// shadows are seen, from the sun's side. The fit moves in whole texels, so standing shadows
// do not crawl as the camera turns and walks.
#include <glm/glm.hpp>

#include "platform/render/Gl.h"

namespace fs {

/// World space to the map's texture space (x, y in 0..1 across the map, z the depth in
/// 0..1) for a map of `size` texels covering a ball of `distance` / 2 metres centred
/// `distance` / 2 in front of `eye` along `forward`; `toSun` is the unit direction toward
/// the light.
glm::mat4 FitShadowMatrix(glm::vec3 eye, glm::vec3 forward, glm::vec3 toSun, float distance, int size);

class ShadowMap {
 public:
  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  /// Makes (or remakes) the map at `size` texels and binds it for drawing depth into;
  /// the GL context must be current.
  void BeginDepthPass(int size);
  /// The map to sample: the last one drawn, or a 1x1 map lit everywhere before any is.
  /// The shader's sampler always has a complete depth texture behind it, so the GL never
  /// has to stand in for a missing one on every draw.
  GLuint texture();
  int size() const { return size_; }

 private:
  void Allocate(int size);
  void Release();

  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  int size_ = 0;
};

}  // namespace fs
