/*
 * Computes the detail textures texel by texel and uploads them as the layers of one GL texture
 * array. An integer hash gives repeatable lattice values, which are blended into smooth noise and
 * summed in octaves; a per-layer recipe turns that noise into colour and alpha. The result depends
 * only on layer and size, so two runs build the same images. The constructor fills the base level
 * of each layer before deriving the mipmaps, and the small lookup functions tell callers which
 * layer, scale and roughness go with a surface.
 */
#include "platform/render/SurfaceTextures.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace fs {
namespace {

using Surface = Material::Surface;

// Unsigned arithmetic wraps on overflow, which is well defined and wanted here; the casts also
// make negative coordinates acceptable.
uint32_t Hash(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  // The shifts fold high bits down into the low ones, which matters because Lattice keeps just the
  // low 16 bits.
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

float Lattice(int x, int y, int period, int seed) {
  // `%` keeps the sign of its left side, so the second step lifts negatives: with period 4, -1
  // becomes -1, then 3. Cell 4 becomes 0, which joins the far edge to the near one. The period
  // must be positive.
  x = ((x % period) + period) % period;
  y = ((y % period) + period) % period;
  return static_cast<float>(Hash(x, y, seed) & 0xFFFF) / 65535.0f;
}

// Smooth value noise that repeats every `period` cells; u, v in cells.
float Noise(float u, float v, int period, int seed) {
  const int x = static_cast<int>(std::floor(u));
  const int y = static_cast<int>(std::floor(v));
  const float fx = u - static_cast<float>(x);
  const float fy = v - static_cast<float>(y);
  // Smoothstep weights have zero slope at both ends, so no crease shows at cell borders; fx = 0.25
  // gives 0.15625.
  const float sx = fx * fx * (3 - 2 * fx);
  const float sy = fy * fy * (3 - 2 * fy);
  const float a = Lattice(x, y, period, seed), b = Lattice(x + 1, y, period, seed);
  const float c = Lattice(x, y + 1, period, seed), d = Lattice(x + 1, y + 1, period, seed);
  return glm::mix(glm::mix(a, b, sx), glm::mix(c, d, sx), sy);
}

// Octaves of noise over the unit square, tiling; about 0..1.
float Fractal(float s, float t, int basePeriod, int octaves, int seed) {
  float sum = 0, weight = 0, amplitude = 1;
  int period = basePeriod;
  for (int o = 0; o < octaves; ++o) {
    // The period grows with the frequency, so each octave still repeats exactly at s or t = 1. A
    // separate seed per octave keeps them from lining up.
    sum += amplitude * Noise(s * static_cast<float>(period), t * static_cast<float>(period), period, seed + o);
    weight += amplitude;
    amplitude *= 0.5f;
    period *= 2;
  }
  // Dividing by the summed amplitudes keeps the range: three octaves weigh 1 + 0.5 + 0.25 = 1.75.
  // At least one octave is needed, or this is 0 / 0.
  return sum / weight;
}

// One texel's colour (0..1) and alpha at s, t in 0..1.
glm::vec4 Texel(int layer, float s, float t) {
  switch (layer) {
    case 1: {  // ground: dirt and grass tufts
      const float n = Fractal(s, t, 4, 5, 11);
      const float tufts = Fractal(s, t, 16, 2, 12);
      const float d = 0.66f + 0.24f * n + 0.08f * glm::smoothstep(0.55f, 0.7f, tufts);
      return {d * 0.98f, d, d * 0.94f, 1};
    }
    case 2: {  // plaster: soft blotches and fine grit
      const float d = 0.7f + 0.16f * Fractal(s, t, 3, 3, 21) + 0.1f * Noise(s * 64, t * 64, 64, 22);
      return {d, d * 0.99f, d * 0.96f, 1};
    }
    case 3: {  // wood: planks with grain running along s
      // Four planks across t: t = 0.3 gives 1.2, so plank 1, a fifth of the way across it.
      const float plank = std::floor(t * 4);
      // The 0.37 offset per plank samples a different part of the noise, so neighbours do not
      // share their grain; the small factor on s stretches it lengthwise.
      const float grain = Fractal(s * 0.25f, t * 4 - plank + plank * 0.37f, 4, 3, 31);
      const float rings = 0.5f + 0.5f * std::sin((t * 4 + grain * 3) * 18.0f);
      // At 128 texels a plank is 32 wide, so the 5% seam darkens its first two texel rows.
      const float seam = std::fmod(t * 4, 1.0f) < 0.05f ? 0.55f : 1.0f;
      const float d = (0.68f + 0.18f * rings + 0.12f * Lattice(static_cast<int>(plank), 0, 4, 33)) * seam;
      return {d * 1.03f, d, d * 0.95f, 1};
    }
    case 4: {  // metal: brushed streaks and a few scratches
      const float streak = Noise(s * 2, t * 96, 96, 41);
      const float scratch = Fractal(s, t, 8, 2, 42) > 0.78f ? 0.1f : 0.0f;
      const float d = 0.72f + 0.12f * streak + 0.06f * Fractal(s, t, 4, 3, 43) + scratch;
      return {d, d, d * 1.02f, 1};
    }
    case 5: {  // stone: cells with dark cracks between
      const float n = Fractal(s, t, 6, 4, 51);
      // Cracks follow the contour where the noise crosses 0.5; the band from 0.475 to 0.525 makes
      // them thin lines.
      const float cracks = std::abs(Fractal(s, t, 5, 2, 52) - 0.5f) < 0.025f ? 0.6f : 1.0f;
      const float d = (0.66f + 0.28f * n) * cracks;
      return {d, d, d, 1};
    }
    case 6: {  // cloth: a fine weave
      // At the default 128 texels this is two texels per cycle, and sampling at texel centres
      // lands on the sine peaks, so the weave alternates between about 0 and 1.
      const float weave = 0.5f + 0.5f * std::sin(s * 6.2832f * 64) * std::sin(t * 6.2832f * 64);
      const float d = 0.72f + 0.1f * weave + 0.1f * Fractal(s, t, 4, 2, 61);
      return {d, d, d, 1};
    }
    case kBulletHoleLayer: {  // a dark hole, a scorched ring, cracks fading out
      const glm::vec2 p(s * 2 - 1, t * 2 - 1);
      const float r = glm::length(p);
      const float angle = std::atan2(p.y, p.x);
      const float rays = Noise((angle + 3.1416f) * 2.5f, 0.5f, 16, 71);
      // Full strength up to r = 0.15, then a linear fade that ends between r = 0.7 and 1.05
      // depending on the ray noise, which gives the ragged outline.
      const float ring = std::clamp(1 - (r - 0.15f) / (0.55f + 0.35f * rays), 0.0f, 1.0f);
      const float hole = r < 0.16f ? 1.0f : 0.0f;
      const float d = hole > 0 ? 0.05f : 0.45f + 0.4f * (1 - ring);
      // Squaring makes the scorch fade quickly: ring = 0.5 leaves an alpha of 0.225, while the
      // hole itself stays opaque.
      return {d, d, d, std::max(hole, ring * ring * 0.9f)};
    }
    default: {  // plain: a faint grain, so even flat colours are not dead flat
      const float d = 0.76f + 0.08f * Fractal(s, t, 8, 3, 1);
      return {d, d, d, 1};
    }
  }
}

}  // namespace

int SurfaceLayer(Surface surface) {
  // The layer follows from the enumerator's value, so reordering Material::Surface changes which
  // Texel case a surface gets.
  return surface == Surface::Auto ? 0 : static_cast<int>(surface) - 1;
}

float SurfaceTileMetres(Surface surface) {
  switch (surface) {
    case Surface::Ground: return 4.0f;
    case Surface::Plaster: return 2.5f;
    case Surface::Stone: return 2.0f;
    case Surface::Wood: return 1.5f;
    case Surface::Metal: return 1.0f;
    case Surface::Cloth: return 0.5f;
    default: return 2.0f;
  }
}

float SurfaceRoughness(Surface surface) {
  switch (surface) {
    case Surface::Metal: return 0.35f;
    case Surface::Wood: return 0.8f;
    default: return 1.0f;
  }
}

std::vector<uint8_t> BuildSurfaceLayer(int layer, int size) {
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Samples texel centres. The clamp is needed because some recipes overshoot: the red of wood
      // can reach 0.98 * 1.03, just above 1, which would not fit a byte.
      const glm::vec4 c = glm::clamp(Texel(layer, (x + 0.5f) / size, (y + 0.5f) / size), 0.0f, 1.0f);
      uint8_t* out = &rgba[(static_cast<size_t>(y) * size + x) * 4];
      for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(std::lround(c[i] * 255));
    }
  }
  return rgba;
}

SurfaceTextures::SurfaceTextures() {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
  // Null data only allocates storage for the whole array; the loop below fills it layer by layer.
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kSurfaceTextureSize, kSurfaceTextureSize, kSurfaceLayerCount, 0,
               GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  for (int layer = 0; layer < kSurfaceLayerCount; ++layer) {
    const std::vector<uint8_t> texels = BuildSurfaceLayer(layer);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, kSurfaceTextureSize, kSurfaceTextureSize, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, texels.data());
  }
  // Must follow the uploads, since the smaller levels are computed from level 0.
  glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

SurfaceTextures::~SurfaceTextures() { glDeleteTextures(1, &texture_); }

}  // namespace fs
