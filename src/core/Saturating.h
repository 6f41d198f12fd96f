#pragma once
// Arithmetic on coin balances, scores and level counters that stops at the ends of `int`
// instead of wrapping: a stored balance near the top plus a reward stays at the top, never
// turns into a debt.
#include <limits>

namespace fs {

/// a + b, held at INT_MAX or INT_MIN when the sum would pass them.
inline int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

/// a * b, held at INT_MAX or INT_MIN when the product would pass them.
inline int SaturatingMul(int a, int b) {
  int product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) != (b < 0) ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

}  // namespace fs
