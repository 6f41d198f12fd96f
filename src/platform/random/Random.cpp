#include "platform/random/Random.h"

namespace fs {

std::mt19937& Random::Engine() {
  static std::mt19937 engine(12345u);
  return engine;
}

void Random::Seed(uint32_t seed) { Engine().seed(seed); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  std::uniform_int_distribution<int> d(min, maxExclusive - 1);
  return d(Engine());
}

float Random::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  // 24 bits of the generator give every float step of [0, 1] with both ends reachable.
  const float unit = static_cast<float>(Engine()() >> 8) / static_cast<float>((1u << 24) - 1);
  return min + (max - min) * unit;
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace fs
