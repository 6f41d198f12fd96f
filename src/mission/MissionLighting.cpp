/*
 * Puts one of three lighting presets on the mission's scene. `Apply` maps the level to a preset,
 * notes it in `appliedLighting`, then writes the sky, the ambient colours and the sun; a level
 * without a preset leaves all of them untouched.
 */
#include "mission/MissionLighting.h"

#include "platform/render/Light.h"

namespace fs {

void MissionLighting::Apply(const Scene& scene, int levelIndex) {
  const auto lighting = LightingOfLevel(levelIndex);
  if (!lighting) return;
  appliedLighting = lighting;
  const ColorBlock* preset = nullptr;
  switch (*lighting) {
    case LevelLighting::Day: preset = &daySettings; break;
    case LevelLighting::Night: preset = &nightSettings; break;
    case LevelLighting::Evening: preset = &eveningSettings; break;
  }
  // The enumerator's number indexes `skyboxes`, so the array has to be filled in the order of
  // `LevelLighting`.
  const int sky = static_cast<int>(*lighting);
  RenderSettings& settings = RenderSettings::Of(scene);
  settings.skybox = skyboxes[sky];
  settings.ambientSkyColor = preset->skyColor;
  settings.ambientEquatorColor = preset->equatorColor;
  settings.ambientGroundColor = preset->groundColor;
  if (directionalLight) {
    directionalLight->color = preset->directionalLightColor;
    directionalLight->intensity = preset->lightIntensity;
  }
}

}  // namespace fs
