#include "mission/ColorBlock.h"

#include <array>

namespace fs {
namespace {

// The lighting of each level index of the first chapter's scene: day, night, evening in turn
// from level 6 on, with two nights running at levels 3 and 4.
constexpr std::array kLightingOfLevel = {
    LevelLighting::Day,   LevelLighting::Night, LevelLighting::Evening, LevelLighting::Night,   LevelLighting::Night,
    LevelLighting::Evening, LevelLighting::Day, LevelLighting::Night,   LevelLighting::Evening, LevelLighting::Day,
    LevelLighting::Night, LevelLighting::Evening, LevelLighting::Day,   LevelLighting::Night,   LevelLighting::Evening,
    LevelLighting::Day,   LevelLighting::Night, LevelLighting::Evening, LevelLighting::Day,     LevelLighting::Night,
    LevelLighting::Evening, LevelLighting::Day, LevelLighting::Night,   LevelLighting::Evening, LevelLighting::Day,
};

}  // namespace

std::optional<LevelLighting> LightingOfLevel(int levelIndex) {
  if (levelIndex < 0 || levelIndex >= static_cast<int>(kLightingOfLevel.size())) return std::nullopt;
  return kLightingOfLevel[static_cast<size_t>(levelIndex)];
}

}  // namespace fs
