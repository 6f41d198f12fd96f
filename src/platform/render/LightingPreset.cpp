#include "platform/render/LightingPreset.h"

#include "platform/data/Strings.h"
#include "platform/render/Light.h"

namespace fs {
namespace {

glm::vec4 Rgb(float r, float g, float b) { return {r, g, b, 1}; }

std::vector<LightingPreset> MakePresets() {
  // Each fog colour sits close to its sky's horizon, so what the fog swallows fades into the
  // sky instead of standing out against it.
  return {
      {"day",
       {"day", Rgb(0.22f, 0.46f, 0.86f), Rgb(0.70f, 0.82f, 0.94f), Rgb(0.42f, 0.40f, 0.37f), 0.5f, 2.0f},
       Rgb(0.56f, 0.64f, 0.78f), Rgb(0.44f, 0.45f, 0.45f), Rgb(0.24f, 0.21f, 0.17f),
       Rgb(1.00f, 0.95f, 0.86f), 1.0f,
       FogMode::Linear, Rgb(0.70f, 0.80f, 0.90f), 40, 320, 0.004f},
      {"evening",
       {"evening", Rgb(0.16f, 0.20f, 0.42f), Rgb(0.96f, 0.58f, 0.34f), Rgb(0.28f, 0.19f, 0.16f), 0.45f, 2.5f},
       // A low, warm sun that still leaves grass green and a road grey.
       Rgb(0.42f, 0.40f, 0.52f), Rgb(0.52f, 0.43f, 0.36f), Rgb(0.20f, 0.15f, 0.12f),
       Rgb(1.00f, 0.74f, 0.52f), 0.85f,
       FogMode::Linear, Rgb(0.86f, 0.56f, 0.40f), 30, 240, 0.006f},
      {"night",
       {"night", Rgb(0.01f, 0.02f, 0.06f), Rgb(0.07f, 0.10f, 0.19f), Rgb(0.02f, 0.02f, 0.03f), 0.6f, 1.2f},
       // Moonlight: dark, but bright enough that a soldier, a truck or a bomb still reads
       // as one at fighting distance.
       Rgb(0.20f, 0.24f, 0.38f), Rgb(0.13f, 0.15f, 0.22f), Rgb(0.04f, 0.04f, 0.06f),
       Rgb(0.55f, 0.65f, 0.90f), 0.45f,
       FogMode::Exponential, Rgb(0.06f, 0.08f, 0.15f), 0, 200, 0.014f},
      {"desert",
       {"desert", Rgb(0.32f, 0.54f, 0.84f), Rgb(0.92f, 0.82f, 0.64f), Rgb(0.68f, 0.54f, 0.38f), 0.45f, 2.0f},
       Rgb(0.62f, 0.66f, 0.74f), Rgb(0.70f, 0.60f, 0.46f), Rgb(0.46f, 0.36f, 0.23f),
       Rgb(1.00f, 0.93f, 0.78f), 1.15f,
       FogMode::Linear, Rgb(0.90f, 0.80f, 0.64f), 30, 300, 0.005f},
      {"snow",
       {"snow", Rgb(0.52f, 0.62f, 0.76f), Rgb(0.84f, 0.87f, 0.91f), Rgb(0.88f, 0.90f, 0.93f), 0.6f, 1.5f},
       Rgb(0.70f, 0.75f, 0.85f), Rgb(0.74f, 0.77f, 0.81f), Rgb(0.80f, 0.82f, 0.86f),
       Rgb(0.95f, 0.97f, 1.00f), 0.9f,
       FogMode::ExponentialSquared, Rgb(0.84f, 0.87f, 0.91f), 0, 200, 0.012f},
  };
}

}  // namespace

const std::vector<LightingPreset>& LightingPreset::All() {
  static const std::vector<LightingPreset> presets = MakePresets();
  return presets;
}

const LightingPreset* LightingPreset::Find(std::string_view name) {
  for (const LightingPreset& p : All()) {
    if (EqualsIgnoringCase(p.name, name)) return &p;
  }
  return nullptr;
}

void LightingPreset::ApplyTo(RenderSettings& settings) const {
  settings.ambientSkyColor = ambientSkyColor;
  settings.ambientEquatorColor = ambientEquatorColor;
  settings.ambientGroundColor = ambientGroundColor;
  settings.fog = true;
  settings.fogMode = fogMode;
  settings.fogColor = fogColor;
  settings.fogStartDistance = fogStartDistance;
  settings.fogEndDistance = fogEndDistance;
  settings.fogDensity = fogDensity;
  settings.skybox = sky;
}

void LightingPreset::ApplyTo(RenderSettings& settings, Light& sun) const {
  ApplyTo(settings);
  sun.color = lightColor;
  sun.intensity = lightIntensity;
}

}  // namespace fs
