// The query tree's four-wide operations give the same lanes on the native path (SSE or NEON)
// as on the plain loops a target without either builds, NaN, infinities and signed zeros
// included, so a box test answers alike on every phone and desktop.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include "platform/physics/Simd4.h"

namespace fs::test {
namespace {

using simd4::Native4;
using simd4::Portable4;

TEST(Simd4, NativeLanesMatchThePortableOnes) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  const float special[] = {0.0f, -0.0f, 1.0f, -1.0f, inf, -inf, nan, 1e-40f, -3e38f, 3e38f, 1e18f};
  std::mt19937 random(7);
  auto pick = [&] {
    if (random() % 3 == 0) return special[random() % std::size(special)];
    return std::uniform_real_distribution<float>(-100, 100)(random);
  };
  auto same = [](float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b) || (a != a && b != b); };
  for (int round = 0; round < 20000; ++round) {
    alignas(16) float a[4], b[4], native[4], portable[4];
    for (int i = 0; i < 4; ++i) {
      a[i] = pick();
      b[i] = pick();
    }
    const Native4 na = Native4::Load(a), nb = Native4::Load(b);
    const Portable4 pa = Portable4::Load(a), pb = Portable4::Load(b);
    ASSERT_EQ(LessEqualMask(na, nb), LessEqualMask(pa, pb)) << round;
    ASSERT_EQ(GreaterMask(na, nb), GreaterMask(pa, pb)) << round;
    const std::pair<Native4, Portable4> results[] = {
        {na + nb, pa + pb}, {na - nb, pa - pb}, {na * nb, pa * pb}, {Min(na, nb), Min(pa, pb)}, {Max(na, nb), Max(pa, pb)}};
    for (const auto& [n, p] : results) {
      n.Store(native);
      p.Store(portable);
      for (int i = 0; i < 4; ++i) ASSERT_TRUE(same(native[i], portable[i])) << round << " lane " << i;
    }
  }
}

}  // namespace
}  // namespace fs::test
