#pragma once
// A lighting preset of a mission scene: the three ambient colours and the sun's colour and
// strength.
#include <optional>

#include <glm/glm.hpp>

namespace fs {

struct ColorBlock {
  // Straight alpha, 0..1.
  glm::vec4 skyColor{1};
  glm::vec4 equatorColor{1};
  glm::vec4 groundColor{1};
  glm::vec4 directionalLightColor{1};
  /// Multiplies `directionalLightColor`.
  float lightIntensity = 1;
};

/// Which of the three presets (and skies) a level of the first chapter's scene uses.
enum class LevelLighting { Day = 0, Night = 1, Evening = 2 };

/// The lighting of a level index (0 to 24); none outside that range.
std::optional<LevelLighting> LightingOfLevel(int levelIndex);

}  // namespace fs
