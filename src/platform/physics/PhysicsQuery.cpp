/*
 * Answers ray, sphere sweep and sphere overlap queries against the colliders of Bullet objects.
 * Each query gives `tree_` a coarse region and gets candidate objects back through a callback;
 * `ForEachPart` splits an object into its colliders, `QueryFilter` drops the unwanted ones and an
 * exact test decides the rest. Boxes, spheres and capsules are solved by formula in their local
 * space, while meshes go through Bullet's ray test or a walk over their triangles. Ray directions
 * must be unit length and maximum distances finite, because the ray parameter is used directly as
 * a distance in metres.
 */
#include "platform/physics/PhysicsQuery.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include "platform/object/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace fs {
namespace {

using bullet::ToBt;
using bullet::ToGlm;

/// One collider of a Bullet object with its shape and world transform.
struct Part {
  Collider* collider;
  const btCollisionShape* shape;
  btTransform transform;
};

// Calls `f` once for each shape that carries a collider in its user pointer; shapes without one
// are skipped. Only the direct children of a compound are visited. The `Part` is a temporary, so
// `f` must not keep a reference to it.
template <class F>
void ForEachPart(const btCollisionObject& object, F&& f) {
  const btCollisionShape* shape = object.getCollisionShape();
  if (shape->isCompound()) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
      const btCollisionShape* child = compound->getChildShape(i);
      if (auto* c = static_cast<Collider*>(child->getUserPointer())) {
        // The child transform is applied first and the object's second, which takes a point from
        // the child's space to the world.
        f(Part{c, child, object.getWorldTransform() * compound->getChildTransform(i)});
      }
    }
  } else if (auto* c = static_cast<Collider*>(shape->getUserPointer())) {
    f(Part{c, shape, object.getWorldTransform()});
  }
}

// ---- exact ray tests, each in the part's local space --------------------------------------
// They report the surface the ray enters: a ray that starts inside a shape does not hit it.

bool RayBox(const btVector3& o, const btVector3& d, const btVector3& half, btScalar& t, btVector3& n) {
  btScalar tNear = -BT_LARGE_FLOAT, tFar = BT_LARGE_FLOAT;
  int axis = -1;
  btScalar sign = 0;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces would divide by almost zero. It either misses the slab
    // altogether or stays within it and leaves the other axes to decide.
    if (std::abs(d[i]) < btScalar(1e-12)) {
      if (o[i] < -half[i] || o[i] > half[i]) return false;
      continue;
    }
    btScalar t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
    btScalar s = -1;  // moving up the axis, the ray enters through the negative face
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1;
    }
    // The entry into the box is the latest entry into a slab, so the axis that set it also names
    // the face for the normal.
    if (t1 > tNear) {
      tNear = t1;
      axis = i;
      sign = s;
    }
    tFar = std::min(tFar, t2);
    if (tNear > tFar) return false;
  }
  // A negative entry means that the ray starts inside the box or the box lies behind it. No axis
  // is set when the direction is almost zero on all three.
  if (axis < 0 || tNear < 0) return false;
  t = tNear;
  n = btVector3(0, 0, 0);
  n[axis] = sign;
  return true;
}

// Solves t² + 2bt + q = 0, which holds only for a unit `d`. For a sphere of radius 1 whose centre
// is 5 ahead, b = -5, q = 24 and disc = 1, so t = 5 - 1 = 4.
bool RaySphere(const btVector3& o, const btVector3& d, const btVector3& c, btScalar r, btScalar& t) {
  const btVector3 m = o - c;
  const btScalar b = m.dot(d);
  const btScalar q = m.length2() - r * r;
  if (q < 0 || b > 0) return false;  // inside, or moving away
  const btScalar disc = b * b - q;
  if (disc < 0) return false;
  t = -b - std::sqrt(disc);
  return true;
}

bool RayCapsule(const btVector3& o, const btVector3& d, int axis, btScalar halfHeight, btScalar r, btScalar& t,
                btVector3& n) {
  // Inside already?
  btVector3 onAxis(0, 0, 0);
  // The nearest point of the capsule's inner segment; closer to it than the radius means inside.
  onAxis[axis] = std::clamp(o[axis], -halfHeight, halfHeight);
  if ((o - onAxis).length2() < r * r) return false;
  // The capsule is the union of the side of a cylinder and two spheres; its entry is the
  // earliest entry into any of them (the flat cylinder ends lie inside the spheres).
  bool found = false;
  // Dropping the axis component turns the cylinder's side into a circle in a plane. `d2` is then
  // usually shorter than 1, so the quadratic keeps its factor `a`, and `tc` is still a distance
  // along the full ray.
  btVector3 o2 = o, d2 = d;
  o2[axis] = 0;
  d2[axis] = 0;
  const btScalar a = d2.length2();
  // A ray running along the axis cannot enter through the side; only the end spheres can stop it.
  if (a > btScalar(1e-12)) {
    const btScalar b = o2.dot(d2), c = o2.length2() - r * r;
    const btScalar disc = b * b - a * c;
    if (disc >= 0) {
      const btScalar tc = (-b - std::sqrt(disc)) / a;
      // The side formula describes an endless cylinder, so a hit counts only between the two
      // sphere centres.
      if (tc >= 0 && std::abs(o[axis] + tc * d[axis]) <= halfHeight) {
        t = tc;
        n = (o2 + d2 * tc) / r;
        found = true;
      }
    }
  }
  for (btScalar end : {-halfHeight, halfHeight}) {
    btVector3 c(0, 0, 0);
    c[axis] = end;
    btScalar ts;
    if (RaySphere(o, d, c, r, ts) && (!found || ts < t)) {
      t = ts;
      n = (o + d * ts - c) / r;
      found = true;
    }
  }
  return found;
}

/// The distance along the unit `dir` at which the ray enters the part, and the world normal.
bool RayPart(const Part& part, const btCollisionObject& object, const btVector3& from, const btVector3& dir,
             btScalar maxT, btScalar& t, btVector3& normal) {
  // A vector on the left of the matrix is multiplied by its transpose, which undoes a rotation.
  // Rotation keeps lengths, so `d` stays a unit vector and `t` is the same distance in both
  // spaces.
  const btMatrix3x3& basis = part.transform.getBasis();
  const btVector3 o = (from - part.transform.getOrigin()) * basis;  // into local space
  const btVector3 d = dir * basis;
  btVector3 n;
  bool hit = false;
  switch (part.shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      hit = RayBox(o, d, static_cast<const btBoxShape*>(part.shape)->getHalfExtentsWithMargin(), t, n);
      break;
    case SPHERE_SHAPE_PROXYTYPE: {
      const btScalar r = static_cast<const btSphereShape*>(part.shape)->getRadius();
      hit = RaySphere(o, d, btVector3(0, 0, 0), r, t);
      if (hit) n = (o + d * t) / r;
      break;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto* capsule = static_cast<const btCapsuleShape*>(part.shape);
      hit = RayCapsule(o, d, capsule->getUpAxis(), capsule->getHalfHeight(), capsule->getRadius(), t, n);
      break;
    }
    default: {
      // Bullet gives the hit as a fraction of the segment from `from` to `to`, so it is scaled
      // back by `maxT`: 0.25 of 40 is 10. The normal is already in world space and skips the
      // rotation below.
      const btVector3 to = from + dir * maxT;
      btCollisionWorld::ClosestRayResultCallback result(from, to);
      btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
      btCollisionWorld::rayTestSingle(fromT, toT, const_cast<btCollisionObject*>(&object), part.shape,
                                      part.transform, result);
      if (!result.hasHit()) return false;
      t = result.m_closestHitFraction * maxT;
      normal = result.m_hitNormalWorld.safeNormalize();
      return t <= maxT;
    }
  }
  if (!hit || t > maxT) return false;
  normal = basis * n;
  return true;
}

// ---- overlap of a sphere with one part ------------------------------------------------------

btVector3 ClosestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b, const btVector3& c) {
  // Voronoi regions of the triangle, as in Ericson's Real-Time Collision Detection, 5.1.5.
  const btVector3 ab = b - a, ac = c - a, ap = p - a;
  // Each pair holds the projections of `p` onto the edges `ab` and `ac`, measured from one corner.
  // Their signs tell which corner, edge or face region `p` lies in.
  const btScalar d1 = ab.dot(ap), d2 = ac.dot(ap);
  if (d1 <= 0 && d2 <= 0) return a;
  const btVector3 bp = p - b;
  const btScalar d3 = ab.dot(bp), d4 = ac.dot(bp);
  if (d3 >= 0 && d4 <= d3) return b;
  const btScalar vc = d1 * d4 - d3 * d2;
  // Nearest to edge `ab`. With a = (0,0,0), b = (2,0,0), c = (0,2,0) and p = (1,-1,0), d1 = 2, d3
  // = -2 and vc = -8, so the factor is 2 / 4 and the result (1,0,0).
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  const btVector3 cp = p - c;
  const btScalar d5 = ab.dot(cp), d6 = ac.dot(cp);
  if (d6 >= 0 && d5 <= d6) return c;
  const btScalar vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  const btScalar va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  // Only the face region is left: `va`, `vb` and `vc` are the unscaled weights of the corners, and
  // dividing by their sum makes them add up to 1.
  const btScalar denom = 1 / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

// Compares the squared distance from the centre to the nearest point of the shape with the squared
// reach. Exact touching counts as overlap.
bool SphereOverlapsPart(const Part& part, const btVector3& center, btScalar r) {
  const btMatrix3x3& basis = part.transform.getBasis();
  const btVector3 c = (center - part.transform.getOrigin()) * basis;
  switch (part.shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      const btVector3 h = static_cast<const btBoxShape*>(part.shape)->getHalfExtentsWithMargin();
      // Clamping gives the box point nearest to the centre, or the centre itself when it is
      // inside, where the distance is 0.
      const btVector3 q(std::clamp(c.x(), -h.x(), h.x()), std::clamp(c.y(), -h.y(), h.y()),
                        std::clamp(c.z(), -h.z(), h.z()));
      return (c - q).length2() <= r * r;
    }
    case SPHERE_SHAPE_PROXYTYPE: {
      const btScalar rs = static_cast<const btSphereShape*>(part.shape)->getRadius() + r;
      return c.length2() <= rs * rs;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto* capsule = static_cast<const btCapsuleShape*>(part.shape);
      const int axis = capsule->getUpAxis();
      btVector3 q(0, 0, 0);
      q[axis] = std::clamp(c[axis], -capsule->getHalfHeight(), capsule->getHalfHeight());
      const btScalar rs = capsule->getRadius() + r;
      return (c - q).length2() <= rs * rs;
    }
    default:
      break;
  }
  if (part.shape->isConcave()) {
    struct Touch final : btTriangleCallback {
      btVector3 c;
      btScalar r2;
      bool found = false;
      void processTriangle(btVector3* tri, int, int) override {
        // Once one triangle touches, `found` spares the remaining ones the distance computation.
        if (!found && (ClosestOnTriangle(c, tri[0], tri[1], tri[2]) - c).length2() <= r2) found = true;
      }
    } touch;
    touch.c = c;
    touch.r2 = r * r;
    // The bounds are in the shape's local space, like `c`, and only narrow down the triangles; the
    // callback makes the exact decision.
    static_cast<const btConcaveShape*>(part.shape)->processAllTriangles(&touch, c - btVector3(r, r, r),
                                                                        c + btVector3(r, r, r));
    return touch.found;
  }
  // Shapes this facility never makes: fall back to their bounds.
  btVector3 lo, hi;
  part.shape->getAabb(part.transform, lo, hi);
  const btVector3 q = center;
  return TestAabbAgainstAabb2(q - btVector3(r, r, r), q + btVector3(r, r, r), lo, hi);
}

void Fill(RaycastHit& hit, Collider& collider, glm::vec3 point, glm::vec3 normal, float distance) {
  hit.point = point;
  hit.normal = normal;
  hit.distance = distance;
  hit.collider = Ref<Collider>(collider);
  hit.rigidbody = Ref<Rigidbody>(collider.attachedRigidbody());
}

}  // namespace

// A collider must pass all the tests. The shift brings its layer's bit to the lowest place: layer
// 3 with mask 8 gives 1 and passes, layer 2 gives 0 and fails. The layer must be from 0 to 31 for
// the shift to be defined.
bool QueryFilter::Accepts(const Collider& collider) const {
  return &collider != ignore && (hitTriggers || !collider.isTrigger()) &&
         ((layerMask >> collider.gameObject().layer()) & 1u) &&
         (!ignoreBody || collider.attachedRigidbody() != ignoreBody) &&
         (!ignoreUnder || !collider.transform().IsChildOf(*ignoreUnder));
}

bool PhysicsQuery::Nearest(glm::vec3 origin, glm::vec3 direction, float maxDistance, const QueryFilter& filter,
                           RaycastHit& hit) const {
  const btVector3 from = ToBt(origin), dir = ToBt(direction);
  btScalar best = maxDistance;
  Collider* bestCollider = nullptr;
  btVector3 bestNormal;
  tree_.Ray(from, dir, maxDistance, 0, [&](const btCollisionObject& object) {
    ForEachPart(object, [&](const Part& part) {
      if (!filter.Accepts(*part.collider)) return;
      btScalar t;
      btVector3 n;
      // `best` also serves as the limit for the next part. Without the `bestCollider` test, a
      // first hit at exactly `maxDistance` would be lost, since 10 < 10 is false; later ties keep
      // the collider found first.
      if (RayPart(part, object, from, dir, best, t, n) && (!bestCollider || t < best)) {
        best = t;
        bestNormal = n;
        bestCollider = part.collider;
      }
    });
    return best;  // nothing beyond the nearest hit so far can be nearer
  });
  // `hit` is written only after this point, so a miss leaves the caller's value unchanged.
  if (!bestCollider) return false;
  Fill(hit, *bestCollider, origin + direction * float(best), ToGlm(bestNormal), float(best));
  return true;
}

void PhysicsQuery::All(glm::vec3 origin, glm::vec3 direction, float maxDistance, const QueryFilter& filter,
                       std::vector<RaycastHit>& hits) const {
  const btVector3 from = ToBt(origin), dir = ToBt(direction);
  tree_.Ray(from, dir, maxDistance, 0, [&](const btCollisionObject& object) {
    ForEachPart(object, [&](const Part& part) {
      if (!filter.Accepts(*part.collider)) return;
      btScalar t;
      btVector3 n;
      if (RayPart(part, object, from, dir, maxDistance, t, n)) {
        Fill(hits.emplace_back(), *part.collider, origin + direction * float(t), ToGlm(n), float(t));
      }
    });
    // The limit stays at full length, unlike in `Nearest`, because farther colliders are wanted
    // too.
    return btScalar(maxDistance);
  });
  // Candidates do not arrive by distance, hence the sort; equal distances keep the order in which
  // they were found. Hits already in the vector are sorted along with the new ones.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

bool PhysicsQuery::SphereNearest(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                 const QueryFilter& filter, RaycastHit& hit) const {
  const btVector3 from = ToBt(origin), to = ToBt(origin + direction * maxDistance);
  const btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
  btSphereShape sphere(radius);
  // Real fractions run from 0 to 1, so 2 stands for no hit yet and lets a hit at the very end of
  // the sweep count.
  btScalar bestFraction = 2;
  Collider* bestCollider = nullptr;
  btVector3 bestPoint, bestNormal;
  tree_.Ray(from, ToBt(direction), maxDistance, radius, [&](const btCollisionObject& object) {
    ForEachPart(object, [&](const Part& part) {
      // A part that already overlaps the sphere at its start is left out, so it cannot hide a
      // collider farther along with a hit at distance 0.
      if (!filter.Accepts(*part.collider) || SphereOverlapsPart(part, from, radius)) return;
      btCollisionWorld::ClosestConvexResultCallback result(from, to);
      btCollisionWorld::objectQuerySingle(&sphere, fromT, toT, const_cast<btCollisionObject*>(&object), part.shape,
                                          part.transform, result, 0);
      if (result.hasHit() && result.m_closestHitFraction < bestFraction) {
        bestFraction = result.m_closestHitFraction;
        bestPoint = result.m_hitPointWorld;
        bestNormal = result.m_hitNormalWorld.safeNormalize();
        bestCollider = part.collider;
      }
    });
    // The cap keeps the starting value 2 from doubling the search length. With a `maxDistance` of
    // 50 the limit is 50 until a hit at 0.4 cuts it to 20.
    return std::min(btScalar(1), bestFraction) * maxDistance;
  });
  if (!bestCollider) return false;
  // The distance is how far the sphere's centre has moved, while the point is where its surface
  // touches, so the two differ by more than a step along the direction.
  Fill(hit, *bestCollider, ToGlm(bestPoint), ToGlm(bestNormal), float(bestFraction) * maxDistance);
  return true;
}

void PhysicsQuery::Overlap(glm::vec3 center, float radius, const QueryFilter& filter,
                           std::vector<Collider*>& out) const {
  const btVector3 c = ToBt(center), r(radius, radius, radius);
  // The box around the sphere also catches objects near its corners, which the exact test then
  // removes. Colliders of one compound are tested separately, so several of them may be added.
  tree_.Box(c - r, c + r, [&](const btCollisionObject& object) {
    ForEachPart(object, [&](const Part& part) {
      if (filter.Accepts(*part.collider) && SphereOverlapsPart(part, c, radius)) out.push_back(part.collider);
    });
  });
}

}  // namespace fs
