#include "platform/physics/QueryTree.h"

#include <algorithm>

namespace fs {
namespace {

constexpr int kLeafSize = 4;
/// A settled object wider than this share of all settled geometry's extent (on x or z) would
/// sit near the root and be met by every query; it is read from the list instead.
constexpr float kLargeShare = 0.25f;

void Bounds(const btCollisionObject& o, btVector3& lo, btVector3& hi) {
  const btBroadphaseProxy* p = o.getBroadphaseHandle();
  lo = p->m_aabbMin;
  hi = p->m_aabbMax;
}

}  // namespace

// ---- the trees -----------------------------------------------------------------------------

void QueryTree::Bvh::Build(std::vector<int> entries, const std::vector<Entry>& all) {
  leaves_ = std::move(entries);
  lo_.resize(leaves_.size());
  hi_.resize(leaves_.size());
  for (size_t i = 0; i < leaves_.size(); ++i) Bounds(*all[leaves_[i]].object, lo_[i], hi_[i]);
  nodes_.clear();
  if (leaves_.empty()) return;
  nodes_.reserve(2 * leaves_.size());
  nodes_.resize(1);
  BuildNode(0, 0, static_cast<int>(leaves_.size()));
}

void QueryTree::Bvh::BuildNode(int node, int begin, int end) {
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
    nodes_[node] = Node{lo, hi, begin, end - begin, 0};
    return;
  }
  // Split at the median centre along the axis where the centres spread most.
  const int axis = (centreHi - centreLo).maxAxis();
  const int mid = (begin + end) / 2;
  std::vector<int> order(end - begin);
  for (int i = begin; i < end; ++i) order[i - begin] = i;
  std::nth_element(order.begin(), order.begin() + (mid - begin), order.end(),
                   [&](int x, int y) { return lo_[x][axis] + hi_[x][axis] < lo_[y][axis] + hi_[y][axis]; });
  std::vector<int> leaves(order.size());
  std::vector<btVector3> los(order.size()), his(order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    leaves[i] = leaves_[order[i]];
    los[i] = lo_[order[i]];
    his[i] = hi_[order[i]];
  }
  std::copy(leaves.begin(), leaves.end(), leaves_.begin() + begin);
  std::copy(los.begin(), los.end(), lo_.begin() + begin);
  std::copy(his.begin(), his.end(), hi_.begin() + begin);
  // The two children sit side by side, so an inner node needs only the left one's index.
  const int left = static_cast<int>(nodes_.size());
  nodes_.resize(nodes_.size() + 2);
  BuildNode(left, begin, mid);
  BuildNode(left + 1, mid, end);
  nodes_[node] = Node{lo, hi, left, 0, axis};
}

// ---- membership ----------------------------------------------------------------------------

void QueryTree::Insert(btCollisionObject& object, bool settled) {
  int index;
  if (!freeEntries_.empty()) {
    index = freeEntries_.back();
    freeEntries_.pop_back();
  } else {
    index = static_cast<int>(entries_.size());
    entries_.emplace_back();
  }
  entries_[index] = Entry{&object, settled, false, settled};
  object.setUserIndex2(index);
  if (settled) ++pending_;
  movingStale_ = true;  // until the next still build, a new settled object is found as a moving one
}

void QueryTree::Erase(btCollisionObject& object) {
  const int index = object.getUserIndex2();
  Entry& e = entries_[index];
  if (e.inStill) ++dead_;
  if (e.pending) --pending_;
  std::erase(large_, index);
  e = Entry{};
  freeEntries_.push_back(index);
  movingStale_ = true;
}

void QueryTree::Unsettle(btCollisionObject& object) {
  Entry& e = entries_[object.getUserIndex2()];
  if (!e.settled) return;
  if (e.inStill) ++dead_;
  if (e.pending) --pending_;
  std::erase(large_, object.getUserIndex2());
  e.settled = e.inStill = e.pending = false;
  movingStale_ = true;
}

void QueryTree::Refresh() {
  const int stillSize = static_cast<int>(still_.size());
  if (pending_ > std::max(8, stillSize / 8) || dead_ > std::max(8, stillSize / 4)) {
    // Every settled object goes into the new still tree except the very large ones.
    btVector3 sceneLo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), sceneHi = -sceneLo;
    for (const Entry& e : entries_) {
      if (!e.object || !e.settled) continue;
      btVector3 lo, hi;
      Bounds(*e.object, lo, hi);
      sceneLo.setMin(lo);
      sceneHi.setMax(hi);
    }
    const btVector3 sceneSize = sceneHi - sceneLo;
    std::vector<int> members;
    large_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
      Entry& e = entries_[i];
      if (!e.object || !e.settled) continue;
      btVector3 lo, hi;
      Bounds(*e.object, lo, hi);
      const btVector3 size = hi - lo;
      e.pending = false;
      e.inStill = !(size.x() > kLargeShare * sceneSize.x() || size.z() > kLargeShare * sceneSize.z());
      (e.inStill ? members : large_).push_back(static_cast<int>(i));
    }
    still_.Build(std::move(members), entries_);
    pending_ = 0;
    dead_ = 0;
    movingStale_ = true;
  }
  if (movingStale_) {
    std::vector<int> members;
    for (size_t i = 0; i < entries_.size(); ++i) {
      const Entry& e = entries_[i];
      if (e.object && (!e.settled || e.pending)) members.push_back(static_cast<int>(i));
    }
    moving_.Build(std::move(members), entries_);
    movingStale_ = false;
  }
}

}  // namespace fs
