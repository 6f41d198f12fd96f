#pragma once
// The index that ray, sphere and overlap queries walk instead of Bullet's broadphase.
//
// Two bounding volume trees four boxes wide (WideBvh), walked nearest child first and pruned by
// the nearest hit so far: one over level geometry that has never moved (rebuilt only when enough
// of it came or went), one over everything else (bodies, triggers, static colliders that have
// moved), whose boxes follow the objects' live bounds before each query after any moved
// (refitted, and rebuilt once the refits add up to several per member). Objects too large for a
// tree to help (a ground slab) are read from a short list. Hits equally near are met, and so
// ranked, in walk order: the list, the still tree, the moving tree, each in its binary order.
// Internal to the physics facility.
#include <vector>

#include "platform/physics/BulletBridge.h"
#include "platform/physics/WideBvh.h"

namespace fs {

class QueryTree {
 public:
  /// `settled` for a static collider that follows no body: it may go into the still tree.
  void Insert(btCollisionObject& object, bool settled);
  void Erase(btCollisionObject& object);
  /// A settled object moved: it joins the moving ones for good.
  void Unsettle(btCollisionObject& object);
  /// An object that is not settled moved: before the next query its box in the moving tree is
  /// refitted to its new bounds, so queries between small moves stay cheap. Once the refits
  /// since the last build add up to several per member, the tree is rebuilt instead, so it stays
  /// tight however far things went.
  void Moved(btCollisionObject& object);
  /// The same for an object whose Bullet bounds wait for the next step: the tree keeps the
  /// bounds it is given (Bullet's own: the shape's box grown by the contact threshold).
  void Moved(btCollisionObject& object, const btVector3& lo, const btVector3& hi);

  /// Calls `visit(object)` for each object whose bounds, grown by `inflate`, the ray from
  /// `from` along the unit `dir` enters before `maxT`; `visit` returns the new `maxT` (the
  /// nearest hit so far, or `maxT` unchanged to see everything).
  template <class F>
  void Ray(const btVector3& from, const btVector3& dir, btScalar maxT, btScalar inflate, F&& visit);
  /// Calls `visit(object)` for each object whose bounds touch the box.
  template <class F>
  void Box(const btVector3& lo, const btVector3& hi, F&& visit);

 private:
  struct Entry {
    btCollisionObject* object = nullptr;  // null once erased
    bool settled = false;
    bool inStill = false;  // a leaf of the still tree (not erased or moved since its build)
    bool pending = false;  // settled, waiting for the next build of the still tree
    bool moved = false;    // in `moved_`
    bool ownBounds = false;  // `lo` and `hi` hold its bounds, not its broadphase handle
    btVector3 lo{}, hi{};
  };

  /// An entry's bounds as the moving tree sees them.
  static void BoundsOf(const Entry& e, btVector3& lo, btVector3& hi);

  /// Rebuilds what is out of date.
  void Refresh();

  std::vector<Entry> entries_;
  std::vector<int> freeEntries_;
  WideBvh still_;
  WideBvh moving_;
  std::vector<int> large_;  // settled entries too large for the still tree
  std::vector<int> moved_;  // entries of the moving tree to refit before the next query
  int pending_ = 0;         // settled entries waiting for the next still build
  int dead_ = 0;            // still-tree leaves erased or moved since its build
  size_t refits_ = 0;       // moving-tree refits since its build
  bool movingStale_ = true;
};

/// True when the ray enters the box before `maxT`.
inline bool RayEntersBox(const btVector3& lo, const btVector3& hi, const btVector3& from, const btVector3& invDir,
                         btScalar maxT) {
  btScalar tNear = 0, tFar = maxT;
  for (int i = 0; i < 3; ++i) {
    btScalar t1 = (lo[i] - from[i]) * invDir[i], t2 = (hi[i] - from[i]) * invDir[i];
    if (t1 > t2) std::swap(t1, t2);
    tNear = t1 > tNear ? t1 : tNear;
    tFar = t2 < tFar ? t2 : tFar;
  }
  return tNear <= tFar;
}

template <class F>
void QueryTree::Ray(const btVector3& from, const btVector3& dir, btScalar maxT, btScalar inflate, F&& visit) {
  Refresh();
  const WideRay ray(from, dir, inflate);
  const btVector3 grow(inflate, inflate, inflate);
  // Large objects first: a ground slab is hit early and prunes most of both trees.
  for (int index : large_) {
    const btBroadphaseProxy* p = entries_[index].object->getBroadphaseHandle();
    if (RayEntersBox(p->m_aabbMin - grow, p->m_aabbMax + grow, from, ray.invDir, maxT)) {
      maxT = visit(*entries_[index].object);
    }
  }
  still_.Ray(ray, maxT, [&](int index, btScalar& t) {
    if (entries_[index].inStill) t = visit(*entries_[index].object);
  });
  moving_.Ray(ray, maxT, [&](int index, btScalar& t) {
    if (entries_[index].object) t = visit(*entries_[index].object);
  });
}

template <class F>
void QueryTree::Box(const btVector3& lo, const btVector3& hi, F&& visit) {
  Refresh();
  for (int index : large_) {
    const btBroadphaseProxy* p = entries_[index].object->getBroadphaseHandle();
    if (TestAabbAgainstAabb2(lo, hi, p->m_aabbMin, p->m_aabbMax)) visit(*entries_[index].object);
  }
  still_.Box(lo, hi, [&](int index) {
    if (entries_[index].inStill) visit(*entries_[index].object);
  });
  moving_.Box(lo, hi, [&](int index) {
    if (entries_[index].object) visit(*entries_[index].object);
  });
}

}  // namespace fs
