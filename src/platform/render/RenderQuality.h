#pragma once
// How much the renderer spends on a frame. Low draws as the renderer always has (flat lit
// colours) with the decals, lamps and effect particles; medium adds the surfaces' detail
// textures and the sun's shadows; high filters the shadows softer over a longer range and smooths edges
// (FXAA). The level applies to every scene; the game picks it once at start.
#include <optional>
#include <string_view>

namespace fs {

enum class RenderQuality { Low, Medium, High };

/// What a quality level turns on.
struct QualityProfile {
  int shadowMapSize;      // texels on a side; 0: no shadows
  int shadowTaps;         // depth comparisons per pixel (each one filtered 2x2 by the GL)
  float shadowDistance;   // metres in front of the camera the shadow map covers
  bool smoothEdges;       // FXAA over the scene
  int maxParticles;
  int maxLamps;           // point lights lighting a pixel besides the sun

  static const QualityProfile& Of(RenderQuality quality);
};

/// "low", "medium" or "high" (letter case ignored).
std::optional<RenderQuality> ParseRenderQuality(std::string_view name);
std::string_view RenderQualityName(RenderQuality quality);

}  // namespace fs
