#include "mission/ColorBlock.h"

namespace fs {

std::optional<LevelLighting> LightingOfLevel(int levelIndex) {
  switch (levelIndex) {
    case 0: case 6: case 9: case 12: case 15: case 18: case 21: case 24: return LevelLighting::Day;
    case 2: case 5: case 8: case 11: case 14: case 17: case 20: case 23: return LevelLighting::Evening;
    case 1: case 3: case 4: case 7: case 10: case 13: case 16: case 19: case 22: return LevelLighting::Night;
    default: return std::nullopt;
  }
}

}  // namespace fs
