#pragma once
// Which pairs of colliders may touch: the layer collision matrix and the ignored pairs.
#include <array>
#include <bit>
#include <cstdint>
#include <unordered_set>

#include "platform/physics/ColliderPair.h"

#include "platform/object/Ref.h"

namespace fs {

class Collider;

class CollisionFilter {
 public:
  CollisionFilter();

  void IgnoreLayers(int a, int b, bool ignore);
  bool LayersIgnored(int a, int b) const { return (collides_[a] & (1u << b)) == 0; }
  /// The layers that collide with `layer`, as a mask.
  uint32_t CollidingLayers(int layer) const { return collides_[layer]; }
  /// True when some layer of `a` collides with some layer of `b` (masks of layers).
  bool AnyLayersCollide(uint32_t a, uint32_t b) const;

  void IgnorePair(const Collider& a, const Collider& b, bool ignore);
  bool PairIgnored(const Collider& a, const Collider& b) const;
  bool HasIgnoredPairs() const { return !pairs_.empty(); }
  /// Forgets the pairs of a collider that leaves for good.
  void Forget(const Collider& collider);

  /// Layers and pairs together.
  bool Collide(const Collider& a, int layerA, const Collider& b, int layerB) const {
    return !LayersIgnored(layerA, layerB) && (pairs_.empty() || !PairIgnored(a, b));
  }

 private:
  using PairKey = ColliderPair;
  using PairHash = ColliderPairHash;
  static PairKey KeyOf(const Collider& a, const Collider& b) { return ColliderPair::Of(a, b); }

  std::array<uint32_t, 32> collides_;
  std::unordered_set<PairKey, PairHash> pairs_;
};

}  // namespace fs
