/*
 * Decides which colliders may touch, using one bit mask per layer, with every layer colliding at
 * first, and a set of ignored pairs.
 */
#include "platform/physics/CollisionFilter.h"

#include <algorithm>

#include "platform/physics/Collider.h"

namespace fs {

CollisionFilter::CollisionFilter() { collides_.fill(0xFFFFFFFFu); }

void CollisionFilter::IgnoreLayers(int a, int b, bool ignore) {
  if (ignore) {
    // Both rows change together, which keeps the matrix symmetric.
    collides_[a] &= ~(1u << b);
    collides_[b] &= ~(1u << a);
  } else {
    collides_[a] |= 1u << b;
    collides_[b] |= 1u << a;
  }
}

bool CollisionFilter::AnyLayersCollide(uint32_t a, uint32_t b) const {
  // Each pass clears the lowest set bit: 0b0110 tests row 1, then row 2 if needed. An empty mask
  // gives false.
  for (uint32_t bits = a; bits; bits &= bits - 1) {
    if (collides_[std::countr_zero(bits)] & b) return true;
  }
  return false;
}


void CollisionFilter::IgnorePair(const Collider& a, const Collider& b, bool ignore) {
  if (ignore) {
    pairs_.insert(KeyOf(a, b));
  } else {
    pairs_.erase(KeyOf(a, b));
  }
}

bool CollisionFilter::PairIgnored(const Collider& a, const Collider& b) const {
  return pairs_.contains(KeyOf(a, b));
}

void CollisionFilter::Forget(const Collider& collider) {
  const Handle h = collider.handle();
  std::erase_if(pairs_, [h](const PairKey& k) { return k.low == h || k.high == h; });
}

}  // namespace fs
