#pragma once
// Named lighting looks for the game's skies: sun, ambient, fog and sky together.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/RenderSettings.h"

namespace fs {

class Light;

struct LightingPreset {
  std::string name;
  SkyMaterial sky;
  glm::vec4 ambientSkyColor;
  glm::vec4 ambientEquatorColor;
  glm::vec4 ambientGroundColor;
  glm::vec4 lightColor;
  float lightIntensity;
  FogMode fogMode;
  glm::vec4 fogColor;
  float fogStartDistance;  // metres
  float fogEndDistance;    // metres
  float fogDensity;        // per metre

  /// Sets the ambient colours, the fog (switched on) and the sky.
  void ApplyTo(RenderSettings& settings) const;
  /// Also gives the sun this preset's colour and intensity.
  void ApplyTo(RenderSettings& settings, Light& sun) const;

  /// "day", "evening", "night", "desert" or "snow" (letter case ignored); nullptr otherwise.
  static const LightingPreset* Find(std::string_view name);
  static const std::vector<LightingPreset>& All();
};

}  // namespace fs
