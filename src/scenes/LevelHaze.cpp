#include "scenes/LevelHaze.h"

#include "platform/render/RenderSettings.h"

namespace fs {
namespace {

// Blown sand in the midday sun.
constexpr glm::vec4 kSandstorm{0.86f, 0.74f, 0.56f, 1};
// The haze thickens from a few metres out, so the player's own surroundings stay clear.
constexpr float kClearAround = 8;

}  // namespace

void ApplyLevelHaze(const LevelEntry& level) {
  if (!level.haze) return;
  RenderSettings& settings = RenderSettings::Current();
  settings.fog = true;
  settings.fogMode = FogMode::Linear;
  settings.fogColor = kSandstorm;
  settings.fogStartDistance = kClearAround;
  settings.fogEndDistance = *level.haze;
}

}  // namespace fs
