#include "platform/physics/QueryTree.h"

#include <algorithm>

namespace fs {
namespace {

/// A settled object wider than this share of all settled geometry's extent (on x or z) would
/// sit near the root and be met by every query; it is read from the list instead.
constexpr float kLargeShare = 0.25f;
/// Refits per member of the moving tree after which it is rebuilt: a build costs about as
/// much as this many refits of every member, and members have moved far enough by then that
/// their refitted boxes overlap more than a new tree's would.
constexpr size_t kRefitsPerBuild = 8;

void Bounds(const btCollisionObject& o, btVector3& lo, btVector3& hi) {
  const btBroadphaseProxy* p = o.getBroadphaseHandle();
  lo = p->m_aabbMin;
  hi = p->m_aabbMax;
}

}  // namespace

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

void QueryTree::Moved(btCollisionObject& object) {
  Entry& e = entries_[object.getUserIndex2()];
  if (e.moved || movingStale_) return;
  e.moved = true;
  moved_.push_back(object.getUserIndex2());
}

void QueryTree::Moved(btCollisionObject& object, const btVector3& lo, const btVector3& hi) {
  Entry& e = entries_[object.getUserIndex2()];
  e.ownBounds = true;
  e.lo = lo;
  e.hi = hi;
  Moved(object);
}

void QueryTree::BoundsOf(const Entry& e, btVector3& lo, btVector3& hi) {
  if (e.ownBounds) {
    lo = e.lo;
    hi = e.hi;
  } else {
    Bounds(*e.object, lo, hi);
  }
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
    still_.Clear();
    large_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
      Entry& e = entries_[i];
      if (!e.object || !e.settled) continue;
      btVector3 lo, hi;
      Bounds(*e.object, lo, hi);
      const btVector3 size = hi - lo;
      e.pending = false;
      e.inStill = !(size.x() > kLargeShare * sceneSize.x() || size.z() > kLargeShare * sceneSize.z());
      if (e.inStill) {
        still_.Add(static_cast<int>(i), lo, hi);
      } else {
        large_.push_back(static_cast<int>(i));
      }
    }
    still_.Finish();
    pending_ = 0;
    dead_ = 0;
    movingStale_ = true;
  }
  if (!movingStale_ && refits_ + moved_.size() > kRefitsPerBuild * std::max<size_t>(moving_.size(), 16)) {
    movingStale_ = true;
  }
  if (!movingStale_) {
    refits_ += moved_.size();
    for (int index : moved_) {
      Entry& e = entries_[index];
      e.moved = false;
      btVector3 lo, hi;
      BoundsOf(e, lo, hi);
      moving_.Refit(index, lo, hi);
    }
    moved_.clear();
  }
  if (movingStale_) {
    for (int index : moved_) entries_[index].moved = false;
    moved_.clear();
    // Rebuilt in place: its buffers keep their size from one frame to the next.
    moving_.Clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
      const Entry& e = entries_[i];
      if (!e.object || (e.settled && !e.pending)) continue;
      btVector3 lo, hi;
      BoundsOf(e, lo, hi);
      moving_.Add(static_cast<int>(i), lo, hi);
    }
    moving_.Finish();
    refits_ = 0;
    movingStale_ = false;
  }
}

}  // namespace fs
