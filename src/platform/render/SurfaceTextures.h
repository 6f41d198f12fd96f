#pragma once
// The detail textures under the materials' colours, made at start-up instead of shipped:
// one tiling layer per surface (ground, plaster, wood grain, brushed metal, stone, cloth, and
// a plain one with a faint grain) and the bullet hole the decals show. A layer's colour
// averages about 0.8 so the shader's 1.25 gain keeps a material's colour as it was set.
#include <cstdint>
#include <vector>

#include "platform/render/Gl.h"
#include "platform/render/Material.h"

namespace fs {

inline constexpr int kSurfaceTextureSize = 128;  // texels on a side
inline constexpr int kSurfaceLayerCount = 8;
inline constexpr int kBulletHoleLayer = 7;

/// The layer a surface draws with (`Auto` must be resolved first; it gives the plain layer).
int SurfaceLayer(Material::Surface surface);
/// Metres one repeat of a surface's layer covers.
float SurfaceTileMetres(Material::Surface surface);
/// Roughness of a surface when its material does not set one.
float SurfaceRoughness(Material::Surface surface);

/// The RGBA texels of one layer (0 .. kSurfaceLayerCount-1), rows from the top; tiling.
std::vector<uint8_t> BuildSurfaceLayer(int layer, int size = kSurfaceTextureSize);

/// The layers as one mipmapped GL texture array; the GL context must be current.
class SurfaceTextures {
 public:
  SurfaceTextures();
  ~SurfaceTextures();
  SurfaceTextures(const SurfaceTextures&) = delete;
  SurfaceTextures& operator=(const SurfaceTextures&) = delete;

  GLuint id() const { return texture_; }

 private:
  GLuint texture_ = 0;
};

}  // namespace fs
