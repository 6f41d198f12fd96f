#include "platform/physics/WideBvh.h"

#include <algorithm>
#include <cfloat>

namespace fs {

static_assert(sizeof(btScalar) == sizeof(float), "the tree's lanes hold Bullet's scalars");

WideRay::WideRay(const btVector3& start, const btVector3& dir, btScalar grow) : from(start), grows(grow != 0) {
  using simd4::F4;
  for (int a = 0; a < 3; ++a) {
    invDir[a] = dir[a] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[a];
    // The binary tree walks its left child first when dir[axis] >= 0.
    if (!(dir[a] >= 0)) octant |= 1 << a;
    nearSide[a] = invDir[a] < 0 ? 1 : 0;
    nearOffset[a] = (nearSide[a] * 3 + a) * 4;  // Node::bounds[side][a]
    farOffset[a] = ((1 - nearSide[a]) * 3 + a) * 4;
    origin[a] = F4::Splat(from[a]);
    inverse[a] = F4::Splat(invDir[a]);
    nearGrow[a] = F4::Splat(nearSide[a] ? grow : -grow);
    farGrow[a] = F4::Splat(nearSide[a] ? -grow : grow);
  }
}

void WideBvh::Clear() {
  items_.clear();
  lo_.clear();
  hi_.clear();
}

void WideBvh::Add(int item, const btVector3& lo, const btVector3& hi) {
  items_.push_back(item);
  lo_.push_back(lo);
  hi_.push_back(hi);
}

void WideBvh::Finish() {
  binary_.clear();
  nodes_.clear();
  if (items_.empty()) return;
  binary_.reserve(2 * items_.size());
  binary_.resize(1);
  Split(0, 0, static_cast<int>(items_.size()));
  nodes_.reserve(binary_.size());
  parent_.clear();
  parent_.reserve(binary_.size());
  Collapse(0);
  parent_[0] = -1;
  slot_.clear();
  for (size_t node = 0; node < nodes_.size(); ++node) {
    const Node& n = nodes_[node];
    if (n.kind != Node::kInner) {
      for (int k = 0; k < n.count; ++k) {
        const size_t item = static_cast<size_t>(n.ref[k]);
        if (item >= slot_.size()) slot_.resize(item + 1, -1);
        slot_[item] = static_cast<int>(node) * 4 + k;
      }
    } else {
      for (int k = 0; k < n.count; ++k) parent_[n.ref[k]] = static_cast<int>(node) * 4 + k;
    }
  }
}

void WideBvh::Refit(int item, const btVector3& lo, const btVector3& hi) {
  int slot = slot_[item];
  SetBounds(nodes_[slot / 4], slot % 4, lo, hi);
  // Each node on the way up (both halves of a pair) takes the union of its lanes into its
  // parent's lane.
  for (int node = slot / 4;;) {
    const int first = nodes_[node].kind == Node::kPairRight ? node - 1 : node;
    if (parent_[first] < 0) return;
    slot = parent_[first];
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
    for (int half = first; half <= first + (nodes_[first].kind == Node::kPairLeft ? 1 : 0); ++half) {
      const Node& n = nodes_[half];
      for (int k = 0; k < n.count; ++k) {
        for (int a = 0; a < 3; ++a) {
          low[a] = std::min(low[a], n.bounds[0][a][k]);
          high[a] = std::max(high[a], n.bounds[1][a][k]);
        }
      }
    }
    Node& up = nodes_[slot / 4];
    const int lane = slot % 4;
    bool same = true;
    for (int a = 0; a < 3; ++a) same = same && up.bounds[0][a][lane] == low[a] && up.bounds[1][a][lane] == high[a];
    // A lane that keeps its box leaves every box above it as it was.
    if (same) return;
    SetBounds(up, lane, low, high);
    node = slot / 4;
  }
}

void WideBvh::Split(int node, int begin, int end) {
  btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
  btVector3 centreLo = lo, centreHi = hi;
  for (int i = begin; i < end; ++i) {
    lo.setMin(lo_[i]);
    hi.setMax(hi_[i]);
    const btVector3 c = (lo_[i] + hi_[i]) * 0.5f;
    centreLo.setMin(c);
    centreHi.setMax(c);
  }
  if (end - begin <= kLeafSize) {
    binary_[node] = BinaryNode{lo, hi, begin, end - begin, 0};
    return;
  }
  // Split at the median centre along the axis where the centres spread most.
  const int axis = (centreHi - centreLo).maxAxis();
  const int mid = (begin + end) / 2;
  const size_t n = static_cast<size_t>(end - begin);
  order_.resize(n);
  for (int i = begin; i < end; ++i) order_[i - begin] = i;
  std::nth_element(order_.begin(), order_.begin() + (mid - begin), order_.end(),
                   [&](int x, int y) { return lo_[x][axis] + hi_[x][axis] < lo_[y][axis] + hi_[y][axis]; });
  scratchItems_.resize(n);
  scratchLo_.resize(n);
  scratchHi_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    scratchItems_[i] = items_[order_[i]];
    scratchLo_[i] = lo_[order_[i]];
    scratchHi_[i] = hi_[order_[i]];
  }
  std::copy(scratchItems_.begin(), scratchItems_.end(), items_.begin() + begin);
  std::copy(scratchLo_.begin(), scratchLo_.end(), lo_.begin() + begin);
  std::copy(scratchHi_.begin(), scratchHi_.end(), hi_.begin() + begin);
  // The two children sit side by side, so an inner node needs only the left one's index.
  const int left = static_cast<int>(binary_.size());
  binary_.resize(binary_.size() + 2);
  Split(left, begin, mid);
  Split(left + 1, mid, end);
  binary_[node] = BinaryNode{lo, hi, left, 0, axis};
}

WideBvh::Node WideBvh::EmptyNode() {
  Node n{};
  for (int k = 0; k < 4; ++k) {
    for (int a = 0; a < 3; ++a) {
      n.bounds[0][a][k] = FLT_MAX;  // an empty box: no ray enters it, no box touches it
      n.bounds[1][a][k] = -FLT_MAX;
    }
  }
  return n;
}

void WideBvh::SetBounds(Node& n, int lane, const btVector3& lo, const btVector3& hi) {
  for (int a = 0; a < 3; ++a) {
    n.bounds[0][a][lane] = lo[a];
    n.bounds[1][a][lane] = hi[a];
  }
}

WideBvh::Node WideBvh::LeafOf(const BinaryNode& leaf) const {
  Node n = EmptyNode();
  n.kind = Node::kLeaf;
  n.count = static_cast<uint8_t>(leaf.count);
  for (int k = 0; k < leaf.count; ++k) {
    n.ref[k] = items_[leaf.first + k];
    SetBounds(n, k, lo_[leaf.first + k], hi_[leaf.first + k]);
  }
  return n;
}

int WideBvh::Collapse(int b) {
  const int index = static_cast<int>(nodes_.size());
  nodes_.emplace_back();
  parent_.push_back(-1);
  const BinaryNode top = binary_[b];
  if (top.count > 0) {
    nodes_[index] = LeafOf(top);
    return index;
  }
  // Two leaves under one split become a pair of nodes side by side, tested together: a level
  // less to walk. The split's axis says which of them a ray meets first.
  const BinaryNode& left = binary_[top.first];
  const BinaryNode& right = binary_[top.first + 1];
  if (left.count > 0 && right.count > 0) {
    nodes_[index] = LeafOf(left);
    nodes_[index].kind = Node::kPairLeft;
    nodes_[index].axis = static_cast<uint8_t>(top.axis);
    nodes_.push_back(LeafOf(right));
    nodes_.back().kind = Node::kPairRight;
    parent_.push_back(-1);
    return index;
  }
  Node n = EmptyNode();
  auto setBounds = [&n](int k, const btVector3& lo, const btVector3& hi) { SetBounds(n, k, lo, hi); };
  // The children are the grandchildren of this binary node, left to right, or a child itself
  // where it is a leaf. `slotOf[side][half]` is where each one went.
  int binaryOf[4];
  int slotOf[2][2];
  int count = 0;
  for (int side = 0; side < 2; ++side) {
    const BinaryNode& child = binary_[top.first + side];
    if (child.count > 0) {
      slotOf[side][0] = slotOf[side][1] = count;
      binaryOf[count++] = top.first + side;
    } else {
      for (int half = 0; half < 2; ++half) {
        slotOf[side][half] = count;
        binaryOf[count++] = child.first + half;
      }
    }
  }
  n.count = static_cast<uint8_t>(count);
  for (int k = 0; k < count; ++k) setBounds(k, binary_[binaryOf[k]].lo, binary_[binaryOf[k]].hi);
  // The nearest-first order of the binary walk for each octant: the near child first (the
  // left one when the ray goes up the split axis), and within it its own near child first.
  for (int octant = 0; octant < 8; ++octant) {
    auto leftFirst = [octant](int axis) { return ((octant >> axis) & 1) == 0; };
    unsigned order = 0;
    int at = 0;
    for (int i = 0; i < 2; ++i) {
      const int side = leftFirst(top.axis) ? i : 1 - i;
      const BinaryNode& child = binary_[top.first + side];
      if (child.count > 0) {
        order |= unsigned(slotOf[side][0]) << (2 * at++);
        continue;
      }
      for (int j = 0; j < 2; ++j) {
        const int half = leftFirst(child.axis) ? j : 1 - j;
        order |= unsigned(slotOf[side][half]) << (2 * at++);
      }
    }
    for (; at < 4; ++at) order |= 3u << (2 * at);  // lane 3 is empty when fewer than four are used
    n.order[octant] = static_cast<uint8_t>(order);
  }
  for (int k = 0; k < count; ++k) n.ref[k] = Collapse(binaryOf[k]);
  nodes_[index] = n;
  return index;
}

}  // namespace fs
