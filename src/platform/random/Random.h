#pragma once
// The game's one random generator. Seeded by the runtime (`--seed`), so a headless run with a
// given seed is repeatable.
#include <cstdint>
#include <random>

namespace fs {

class Random {
 public:
  static void Seed(uint32_t seed);
  /// An integer in [min, maxExclusive); returns min when the range is empty.
  static int Range(int min, int maxExclusive);
  /// A float in [min, max], both ends included.
  static float Range(float min, float max);
  /// A float in [0, 1].
  static float Value();
  static std::mt19937& Engine();
};

}  // namespace fs
