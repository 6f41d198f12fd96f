#pragma once
// Ambient light, fog and sky of a scene. Each loaded scene has its own, so a scene built in
// the background does not relight the one on screen; the renderer uses the active scene's.
// A scene starts with the "day" lighting preset.
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/render/RenderQuality.h"

namespace fs {

class Scene;

enum class FogMode {
  Linear,              // from none at fogStartDistance to full at fogEndDistance
  Exponential,         // 1 - exp(-density * distance)
  ExponentialSquared,  // 1 - exp(-(density * distance)^2)
};

/// A sky: a vertical gradient seen behind everything, with the sun's disc where the scene's
/// light comes from.
struct SkyMaterial {
  std::string name;
  glm::vec4 topColor{0.25f, 0.48f, 0.88f, 1};      // straight up
  glm::vec4 horizonColor{0.72f, 0.83f, 0.95f, 1};  // level with the eye
  glm::vec4 bottomColor{0.45f, 0.43f, 0.40f, 1};   // straight down
  /// Shape of the gradient away from the horizon: 1 even, below 1 a narrower horizon band.
  float exponent = 0.5f;
  /// Angular radius of the sun's disc in degrees; 0 draws none.
  float sunSize = 0;

  /// A preset sky by the name of its lighting preset ("day", "evening", "night", "desert",
  /// "snow"; letter case ignored), or nullptr.
  static const SkyMaterial* Preset(std::string_view name);
};

struct RenderSettings {
  RenderSettings();

  // Ambient light from above, from the sides and from below, blended by a surface's normal.
  glm::vec4 ambientSkyColor;
  glm::vec4 ambientEquatorColor;
  glm::vec4 ambientGroundColor;

  bool fog = false;
  FogMode fogMode = FogMode::Linear;
  glm::vec4 fogColor;
  float fogStartDistance = 0;  // metres, linear fog
  float fogEndDistance = 300;  // metres, linear fog
  float fogDensity = 0.01f;    // per metre, exponential fog

  SkyMaterial skybox;
  /// The whole scene seen through an image intensifier: bright, green and grainless.
  bool nightVision = false;

  /// The renderer's quality level, for every scene alike (RenderQuality.h).
  inline static RenderQuality quality = RenderQuality::Medium;
  /// Share of the window's width and height the 3D view is drawn at (0.5..1), stretched over
  /// the window afterwards; the UI is always drawn at the window's own size.
  inline static float resolutionScale = 1.0f;
  /// The renderer lowers the scale (to 0.5 at most) while frames run long and raises it back
  /// to `resolutionScale` while they run short (ResolutionGovernor.h).
  inline static bool automaticResolution = false;

  /// The settings of the scene being built, else those of the active scene.
  static RenderSettings& Current();
  /// The settings of a loaded scene.
  static RenderSettings& Of(const Scene& scene);
  /// The settings of a scene for reading only: the defaults when nothing has set any. Safe
  /// to call from a facility's frame hook (it adds no facility).
  static const RenderSettings& Peek(const Scene& scene);
};

}  // namespace fs
