/*
 * Looks up a level's fixed numbers by its index and picks the enemy count that fits the mode.
 */
#include "mission/LevelTable.h"

#include <array>
#include <cstddef>

namespace fs {
namespace {

struct Entry {
  int enemiesChapterOne;
  int enemiesOtherModes;
  float hitPoints;
};

// The position in the array is the level index: index 3 holds {2, 4, 200}, so 2 enemies in mode 0
// and 4 elsewhere.
constexpr std::array<Entry, kLevelsPerMode> kTable{{
    {1, 2, 80},   {1, 2, 180},  {2, 2, 200},  {2, 4, 200},  {3, 3, 250},  {6, 6, 150},  {4, 4, 200},
    {7, 7, 200},  {7, 7, 250},  {6, 6, 250},  {6, 6, 250},  {11, 11, 250}, {6, 6, 250}, {6, 6, 250},
    {8, 8, 250},  {9, 9, 250},  {9, 9, 250},  {9, 9, 250},  {9, 9, 250},  {7, 7, 250},  {14, 14, 250},
}};

}  // namespace

bool IsLevelledMode(int mode) { return mode == 0 || mode == 1 || mode == 2 || mode == 5 || mode == 6; }

bool HasMovingStart(int levelIndex) { return levelIndex == 15 || levelIndex == 20; }

LevelRow LevelTableRow(int mode, int levelIndex) {
  // A negative index becomes a huge unsigned one, so `at` throws for it as it does past the end.
  const Entry& e = kTable.at(static_cast<std::size_t>(levelIndex));
  return {mode == 0 ? e.enemiesChapterOne : e.enemiesOtherModes, e.hitPoints,
          HasMovingStart(levelIndex) && mode != 5};
}

}  // namespace fs
