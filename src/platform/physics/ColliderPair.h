#pragma once
// An unordered pair of colliders as a hashable key: (a, b) and (b, a) are the same pair.
#include <cstdint>
#include <functional>

#include "platform/object/Ref.h"

namespace fs {

class Collider;

struct ColliderPair {
  Handle low, high;
  friend bool operator==(const ColliderPair&, const ColliderPair&) = default;

  static ColliderPair Of(const Collider& a, const Collider& b);
  bool Involves(Handle h) const { return low == h || high == h; }
};

struct ColliderPairHash {
  size_t operator()(const ColliderPair& k) const {
    return std::hash<uint64_t>()((uint64_t(k.low.index) << 32 | k.high.index) ^
                                 (uint64_t(k.low.generation) * 0x9E3779B97F4A7C15ull) ^ k.high.generation);
  }
};

}  // namespace fs
