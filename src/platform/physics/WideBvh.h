#pragma once
// A bounding volume tree laid out for walking four boxes at a time: each node holds the bounds
// of up to four children side by side (all lows of x, then of y, ...), so one ray or box test
// covers a whole node in a few vector operations (see Simd4.h). Internal to the physics facility.
//
// It is built as a binary tree first (median split along the axis where the centres spread
// most), then every two levels become one node, and two leaves under one split a pair of nodes
// tested together. A node keeps, for each of the eight octants a
// ray can point into, the order in which the binary tree would have walked its children nearest
// first, so a ray meets the items in exactly the order a walk of the binary tree meets them: the
// order that settles ties between equally near hits. A box query walks them in the binary
// tree's far-child-first order, as the query tree always has.
//
// Building reuses its buffers, so rebuilding a tree of the same size allocates nothing; a query
// never allocates. Items that move a little can be refitted in place, a path to the root each,
// instead of a rebuild.
#include <cstdint>
#include <vector>

#include "platform/physics/BulletBridge.h"
#include "platform/physics/Simd4.h"

namespace fs {

/// A ray ready for the tree's box tests: origin and inverse direction in every lane, and which
/// face of a box it meets first on each axis.
struct WideRay {
  /// `dir` is unit length; `grow` widens every box by that much on each side (a swept sphere).
  WideRay(const btVector3& from, const btVector3& dir, btScalar grow);

  btVector3 from;
  btVector3 invDir;  // 1 / dir, a very large number where dir is 0
  int octant = 0;    // bit a set where dir[a] < 0
  bool grows = false;
  simd4::F4 origin[3], inverse[3];
  simd4::F4 nearGrow[3], farGrow[3];  // -grow or +grow, for the face met first and last
  int nearSide[3];                    // 0: the ray enters through the low face, 1: the high one
  int nearOffset[3], farOffset[3];    // where a node's faces met first and last lie, in floats
};

class WideBvh {
 public:
  /// A build: `Clear`, then `Add` each item with its bounds, then `Finish`.
  void Clear();
  void Add(int item, const btVector3& lo, const btVector3& hi);
  void Finish();
  size_t size() const { return items_.size(); }
  /// An item of the last build has new bounds: its box and those above it grow or shrink to
  /// fit, the tree's shape stays. `item` must be one that was added.
  void Refit(int item, const btVector3& lo, const btVector3& hi);

  /// Calls `visit(item, maxT)` for each item whose box the ray enters no later than `maxT`,
  /// in walk order; `visit` may lower `maxT` (the nearest hit so far) to prune the rest.
  template <class F>
  void Ray(const WideRay& ray, btScalar& maxT, F&& visit) const;
  /// Calls `visit(item)` for each item whose box touches the box from `lo` to `hi`.
  template <class F>
  void Box(const btVector3& lo, const btVector3& hi, F&& visit) const;

 private:
  static constexpr int kLeafSize = 4;
  static constexpr int kStack = 96;

  struct alignas(16) Node {
    float bounds[2][3][4];  // [low, high][axis][child]
    int32_t ref[4];         // leaves: items; inner nodes: the children's node indices
    uint8_t order[8];       // inner nodes, per octant: the children to walk, two bits each,
                            // first in the low bits; an empty lane fills the positions left
    uint8_t count;          // children in use
    enum Kind : uint8_t { kInner, kLeaf, kPairLeft, kPairRight } kind;
    uint8_t axis;           // a pair: the axis of the split between its two halves
  };
  struct BinaryNode {
    btVector3 lo, hi;
    int first;  // leaves: the first of `items_`; inner nodes: the left child (right is next)
    int count;  // leaves: items held; inner nodes: 0
    int axis;   // inner nodes: the axis they split
  };

  void Split(int node, int begin, int end);
  int Collapse(int binary);
  static Node EmptyNode();
  static void SetBounds(Node& n, int lane, const btVector3& lo, const btVector3& hi);
  Node LeafOf(const BinaryNode& leaf) const;
  template <bool kGrow, class F>
  void Walk(const WideRay& ray, btScalar& maxT, F& visit) const;
  /// Lanes of `n` the ray enters before `maxT`, and where it enters each.
  template <bool kGrow>
  static int Enter(const Node& n, const WideRay& ray, btScalar maxT, float* tNear);

  std::vector<int> items_;
  std::vector<btVector3> lo_, hi_;
  std::vector<BinaryNode> binary_;
  std::vector<Node> nodes_;
  std::vector<int> parent_;  // per node: its parent's index times 4 plus its lane; -1 for the root
  std::vector<int> slot_;    // per item: its leaf's index times 4 plus its lane
  // Scratch for the median split.
  std::vector<int> order_, scratchItems_;
  std::vector<btVector3> scratchLo_, scratchHi_;
};

template <bool kGrow>
inline int WideBvh::Enter(const Node& n, const WideRay& ray, btScalar maxT, float* tNear) {
  using simd4::F4;
  // The slab test with the faces chosen by the ray's sign; the same operations, in the same
  // order, as a box test one box at a time, so both agree to the last bit (a ray that does not
  // grow the boxes skips adding zero, which changes nothing).
  F4 enter = F4::Splat(0), leave = F4::Splat(maxT);
  for (int a = 0; a < 3; ++a) {
    const float* base = &n.bounds[0][0][0];
    F4 nearFace = F4::Load(base + ray.nearOffset[a]), farFace = F4::Load(base + ray.farOffset[a]);
    if constexpr (kGrow) {
      nearFace = nearFace + ray.nearGrow[a];
      farFace = farFace + ray.farGrow[a];
    }
    const F4 t1 = (nearFace - ray.origin[a]) * ray.inverse[a];
    const F4 t2 = (farFace - ray.origin[a]) * ray.inverse[a];
    enter = Max(t1, enter);
    leave = Min(t2, leave);
  }
  enter.Store(tNear);
  return LessEqualMask(enter, leave) & ((1 << n.count) - 1);
}

template <class F>
void WideBvh::Ray(const WideRay& ray, btScalar& maxT, F&& visit) const {
  if (nodes_.empty()) return;
  if (ray.grows) {
    Walk<true>(ray, maxT, visit);
  } else {
    Walk<false>(ray, maxT, visit);
  }
}

template <bool kGrow, class F>
void WideBvh::Walk(const WideRay& ray, btScalar& maxT, F& visit) const {
  struct Pending {
    int node;
    float tNear;
  };
  Pending stack[kStack + 4];  // room for the lanes written but not kept
  int depth = 0;
  alignas(16) float tNear[4];
  // A local copy: the stack's stores cannot alias it, so it stays in a register.
  btScalar limit = maxT;
  int node = 0;
  for (;;) {
    const Node& n = nodes_[node];
    int mask = Enter<kGrow>(n, ray, limit, tNear);
    // Items in order; each one's entry is checked again against a nearer hit found since.
    auto visitLanes = [&](const Node& leaf, int lanes, const float* entry) {
      while (lanes) {
        const int k = __builtin_ctz(static_cast<unsigned>(lanes));
        lanes &= lanes - 1;
        if (entry[k] <= limit) visit(int(leaf.ref[k]), limit);
      }
    };
    if (n.kind == Node::kLeaf) {
      visitLanes(n, mask, tNear);
    } else if (n.kind == Node::kPairLeft) {
      // Both halves are tested now; the one the binary walk meets first is visited first.
      const Node& m = nodes_[node + 1];
      alignas(16) float tOther[4];
      const int other = Enter<kGrow>(m, ray, limit, tOther);
      if (((ray.octant >> n.axis) & 1) == 0) {
        visitLanes(n, mask, tNear);
        visitLanes(m, other, tOther);
      } else {
        visitLanes(m, other, tOther);
        visitLanes(n, mask, tNear);
      }
    } else {
      // Every child entered goes on the stack, last to walk first, so the first to walk is on
      // top and the order is the binary walk's. Without branches: each lane is written and
      // kept only when entered (positions past `count` name an empty lane).
      const unsigned order = n.order[ray.octant];
      for (int k = 3; k >= 0; --k) {
        const int child = int(order >> (2 * k)) & 3;
        stack[depth] = {n.ref[child], tNear[child]};
        depth += (mask >> child) & 1;
      }
    }
    // The next on the stack, skipping what a nearer hit found since it was pushed.
    do {
      if (depth == 0) {
        maxT = limit;
        return;
      }
      --depth;
    } while (stack[depth].tNear > limit);
    node = stack[depth].node;
  }
}

template <class F>
void WideBvh::Box(const btVector3& lo, const btVector3& hi, F&& visit) const {
  using simd4::F4;
  if (nodes_.empty()) return;
  const F4 qlo[3] = {F4::Splat(lo.x()), F4::Splat(lo.y()), F4::Splat(lo.z())};
  const F4 qhi[3] = {F4::Splat(hi.x()), F4::Splat(hi.y()), F4::Splat(hi.z())};
  int stack[kStack];
  int depth = 0;
  stack[depth++] = 0;
  auto touched = [&](const Node& n) {
    int apart = 0;
    for (int a = 0; a < 3; ++a) {
      apart |= GreaterMask(qlo[a], F4::Load(n.bounds[1][a])) | GreaterMask(F4::Load(n.bounds[0][a]), qhi[a]);
    }
    return ~apart & ((1 << n.count) - 1);
  };
  auto visitLanes = [&](const Node& leaf) {
    const int mask = touched(leaf);
    for (int k = 0; k < leaf.count; ++k) {
      if ((mask >> k) & 1) visit(int(leaf.ref[k]));
    }
  };
  while (depth > 0) {
    const int index = stack[--depth];
    const Node& n = nodes_[index];
    if (n.kind == Node::kLeaf) {
      visitLanes(n);
      continue;
    }
    if (n.kind == Node::kPairLeft) {
      visitLanes(nodes_[index + 1]);  // the right half first, as the binary walk has it
      visitLanes(n);
      continue;
    }
    const int mask = touched(n);
    // Children lie in the binary tree's left-to-right order; the last pushed is walked first.
    for (int k = 0; k < n.count; ++k) {
      if ((mask >> k) & 1) stack[depth++] = n.ref[k];
    }
  }
}

}  // namespace fs
