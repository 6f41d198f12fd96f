#pragma once
// The lighting of the first chapter's scene by level: the sun, the three skies (day, night,
// evening) and their presets, put on the scene when the mission starts.
#include <array>
#include <optional>

#include "mission/ColorBlock.h"
#include "platform/object/Ref.h"
#include "platform/render/RenderSettings.h"

namespace fs {

class Light;
class Scene;

class MissionLighting {
 public:
  Ref<Light> directionalLight;
  std::array<SkyMaterial, 3> skyboxes;
  ColorBlock daySettings, nightSettings, eveningSettings;
  /// The preset put on the scene at start, when one was.
  std::optional<LevelLighting> appliedLighting;

  /// Puts the preset of `levelIndex`, if it has one, on `scene`.
  void Apply(const Scene& scene, int levelIndex);
};

}  // namespace fs
