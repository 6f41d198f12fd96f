// The query index against brute force: a scene of a few hundred turned boxes, spheres and
// capsules (still ones, kinematic bodies, static ones that move), and thousands of random rays,
// sphere casts and overlap spheres, each answered by the physics world and by testing every
// shape exactly, in double precision, with no index at all. First hits, distances and the sets
// of all hits agree; so they do after things moved between two steps and after a step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "PhysicsTestSupport.h"

namespace fs::test {
namespace {

using D3 = glm::dvec3;

/// Rays that graze a surface, or meet two shapes at almost the same distance, are decided by
/// rounding either way; the reference leaves them out when a shape grown or shrunk by this much
/// would change the answer, or would move the distance more than twenty times as much.
constexpr double kSlack = 1e-4;

/// One collider as the reference sees it: its kind and size in its own frame, and that frame.
struct Shape {
  enum Kind { Box, Sphere, Capsule } kind;
  D3 half{0};          // box half extents
  double radius = 0;   // sphere and capsule
  double halfSegment = 0;  // capsule: half the distance between its two end centres
  int axis = 1;        // capsule axis
  D3 centre{0};
  glm::dmat3 rotation{1};  // local to world
  Collider* collider = nullptr;

  void Update() {
    const Transform& t = collider->transform();
    rotation = glm::dmat3(glm::mat3_cast(t.rotation()));
    centre = D3(t.position()) + rotation * D3(collider->center());
  }
  D3 Local(D3 p) const { return glm::transpose(rotation) * (p - centre); }
  D3 LocalDir(D3 d) const { return glm::transpose(rotation) * d; }
};

/// Entry distance of a ray (unit `d`) into a sphere, none when it starts inside or moves away.
std::optional<double> IntoSphere(D3 o, D3 d, D3 c, double r) {
  const D3 m = o - c;
  const double b = glm::dot(m, d), q = glm::dot(m, m) - r * r;
  if (q < 0) return std::nullopt;
  const double disc = b * b - q;
  if (disc < 0 || b > 0) return std::nullopt;
  return -b - std::sqrt(disc);
}

std::optional<double> IntoBox(D3 o, D3 d, D3 half) {
  double tNear = -1e300, tFar = 1e300;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < 1e-15) {
      if (std::abs(o[i]) > half[i]) return std::nullopt;
      continue;
    }
    double t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    tNear = std::max(tNear, t1);
    tFar = std::min(tFar, t2);
  }
  if (tNear > tFar || tNear < 0) return std::nullopt;
  return tNear;
}

/// A capsule between `a` and `b`: the side of its cylinder and its two end spheres.
std::optional<double> IntoCapsule(D3 o, D3 d, D3 a, D3 b, double r) {
  const D3 axis = b - a;
  const double len2 = glm::dot(axis, axis);
  const double s = len2 > 0 ? std::clamp(glm::dot(o - a, axis) / len2, 0.0, 1.0) : 0;
  if (glm::length(o - (a + axis * s)) < r) return std::nullopt;  // inside
  std::optional<double> best;
  auto take = [&](std::optional<double> t) {
    if (t && (!best || *t < *best)) best = t;
  };
  take(IntoSphere(o, d, a, r));
  take(IntoSphere(o, d, b, r));
  if (len2 > 0) {
    const D3 u = axis / std::sqrt(len2);
    const D3 m = o - a, dp = d - u * glm::dot(d, u), mp = m - u * glm::dot(m, u);
    const double qa = glm::dot(dp, dp), qb = glm::dot(mp, dp), qc = glm::dot(mp, mp) - r * r;
    const double disc = qb * qb - qa * qc;
    if (qa > 1e-15 && disc >= 0) {
      const double t = (-qb - std::sqrt(disc)) / qa;
      const double along = glm::dot(m + d * t, u);
      if (t >= 0 && along >= 0 && along * along <= len2) take(t);
    }
  }
  return best;
}

double SegmentDistance(D3 p, D3 a, D3 b) {
  const D3 axis = b - a;
  const double len2 = glm::dot(axis, axis);
  const double s = len2 > 0 ? std::clamp(glm::dot(p - a, axis) / len2, 0.0, 1.0) : 0;
  return glm::length(p - (a + axis * s));
}

/// Where a ray enters the shape grown by `grow` (a swept sphere's radius plus or minus the
/// slack); none when it starts inside it.
std::optional<double> Enter(const Shape& s, D3 origin, D3 dir, double grow) {
  const D3 o = s.Local(origin), d = s.LocalDir(dir);
  switch (s.kind) {
    case Shape::Sphere: return IntoSphere(o, d, D3(0), s.radius + grow);
    case Shape::Capsule: {
      D3 a(0), b(0);
      a[s.axis] = -s.halfSegment;
      b[s.axis] = s.halfSegment;
      return IntoCapsule(o, d, a, b, s.radius + grow);
    }
    case Shape::Box: {
      if (grow <= 0) return IntoBox(o, d, s.half + D3(grow));
      // A box grown by a radius: three boxes grown along one axis each, and a capsule on each
      // of the twelve edges (their ends are the rounded corners).
      const D3 h = s.half;
      if (glm::length(o - glm::clamp(o, -h, h)) < grow) return std::nullopt;
      std::optional<double> best;
      auto take = [&](std::optional<double> t) {
        if (t && (!best || *t < *best)) best = t;
      };
      for (int axis = 0; axis < 3; ++axis) {
        D3 grown = h;
        grown[axis] += grow;
        take(IntoBox(o, d, grown));
        for (int corner = 0; corner < 4; ++corner) {
          D3 a = h, b = h;
          a[(axis + 1) % 3] *= (corner & 1) ? 1 : -1;
          a[(axis + 2) % 3] *= (corner & 2) ? 1 : -1;
          b[(axis + 1) % 3] = a[(axis + 1) % 3];
          b[(axis + 2) % 3] = a[(axis + 2) % 3];
          a[axis] = -h[axis];
          take(IntoCapsule(o, d, a, b, grow));
        }
      }
      return best;
    }
  }
  return std::nullopt;
}

/// Distance from a point to the shape's surface (0 inside).
double Distance(const Shape& s, D3 point) {
  const D3 p = s.Local(point);
  switch (s.kind) {
    case Shape::Sphere: return std::max(0.0, glm::length(p) - s.radius);
    case Shape::Capsule: {
      D3 a(0), b(0);
      a[s.axis] = -s.halfSegment;
      b[s.axis] = s.halfSegment;
      return std::max(0.0, SegmentDistance(p, a, b) - s.radius);
    }
    case Shape::Box: return glm::length(p - glm::clamp(p, -s.half, s.half));
  }
  return 0;
}

struct Expected {
  bool clear = true;  // no shape decided by rounding
  std::map<const Collider*, double> hits;
  const Collider* nearest = nullptr;
  double nearestDistance = 0;
  double gap = 1e300;  // from the nearest hit to the next
  /// How far each hit's distance may be from the reference: 1e-5 m, and for a sphere or capsule
  /// what single precision loses in the quadratic (the square of the distance from its centre
  /// cancels against the square of its radius).
  std::map<const Collider*, double> tolerance;
};

class QueryReference : public PhysicsTest {
 protected:
  std::mt19937 random{20261225};

  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); }
  D3 Direction() {
    for (;;) {
      const D3 v(Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1));
      // What the query is given is single precision; the reference starts from the same.
      if (glm::length(v) > 0.1 && glm::length(v) < 1) return glm::normalize(D3(glm::vec3(glm::normalize(v))));
    }
  }
  D3 Point(double extent) {
    return D3(glm::vec3(Uniform(-extent, extent), Uniform(-extent, extent), Uniform(-extent, extent)));
  }

  /// A shape of random kind, size and turn at a random place.
  Shape& Add(int index, bool kinematic) {
    SceneObject& o = Object("shape" + std::to_string(index), glm::vec3(Point(9)));
    o.transform().SetRotation(Euler(glm::vec3(Uniform(-180, 180), Uniform(-180, 180), Uniform(-180, 180))));
    Shape s{};
    const glm::vec3 centre = random() % 2 ? glm::vec3(Point(0.5)) : glm::vec3(0);
    switch (random() % 3) {
      case 0:
        s.kind = Shape::Box;
        s.half = D3(glm::vec3(Point(1.4)) * 0.5f + glm::vec3(0.75f)) * 0.5;
        s.collider = &o.AddComponent<BoxCollider>(glm::vec3(s.half * 2.0), centre);
        // The collider keeps its size in single precision; so does the reference.
        s.half = D3(static_cast<BoxCollider*>(s.collider)->size()) * 0.5;
        break;
      case 1:
        s.kind = Shape::Sphere;
        s.radius = float(Uniform(0.1, 1.2));
        s.collider = &o.AddComponent<SphereCollider>(float(s.radius), centre);
        break;
      default: {
        s.kind = Shape::Capsule;
        s.radius = float(Uniform(0.1, 0.8));
        const float height = float(2 * s.radius + Uniform(0.1, 2.5));
        s.axis = int(random() % 3);
        s.halfSegment = double(height * 0.5f - float(s.radius));
        s.collider = &o.AddComponent<CapsuleCollider>(float(s.radius), height,
                                                       CapsuleCollider::Axis(s.axis), centre);
      }
    }
    if (kinematic) o.AddComponent<Rigidbody>(1.0f).SetKinematic(true);
    shapes.push_back(s);
    return shapes.back();
  }

  void Build() {
    for (int i = 0; i < 240; ++i) Add(i, i % 5 == 0);
    // A floor under everything, too large for the index's trees.
    SceneObject& floor = Object("floor", {0, -12, 0});
    shapes.push_back(Shape{Shape::Box, D3(60, 0.5, 60)});
    shapes.back().collider = &floor.AddComponent<BoxCollider>(glm::vec3(120, 1, 120));
    runtime().WakePending();
    Sync();
  }
  void Sync() {
    for (Shape& s : shapes) s.Update();
  }
  /// Moves a share of the shapes, bodies and still ones alike, by up to `reach` metres.
  void MoveSome(double reach) {
    for (size_t i = 0; i + 1 < shapes.size(); i += 3) {
      Transform& t = shapes[i].collider->transform();
      t.SetPosition(t.position() + glm::vec3(Point(reach)));
    }
    Sync();
  }

  Expected Reference(D3 origin, D3 dir, double length, double grow, double slack = kSlack) const {
    Expected e;
    std::vector<std::pair<double, const Collider*>> found;
    auto meets = [&](const Shape& s, double g, double l) {
      const auto t = Enter(s, origin, dir, g);
      return t && *t <= l;
    };
    for (const Shape& s : shapes) {
      if (meets(s, grow + slack, length + slack) != meets(s, grow - slack, length - slack)) e.clear = false;
      const auto t = Enter(s, origin, dir, grow);
      // A ray that meets the surface at a glancing angle has a distance that rounding in the
      // shape's pose moves by far more than it moves the surface.
      const auto loose = Enter(s, origin, dir, grow + slack), tight = Enter(s, origin, dir, grow - slack);
      if (t && loose && tight && *tight - *loose > 20 * slack) e.clear = false;
      if (t && loose && tight) {
        double cancelled = 0;  // metres of surface that rounding may move
        if (s.kind != Shape::Box) {
          const double away = glm::length(origin - s.centre);
          cancelled = 16 * 6e-8 * away * away / (s.radius + grow);  // sixteen units in the last place
        }
        e.tolerance[s.collider] = 1e-5 + cancelled * (*tight - *loose) / (2 * slack);
      }
      if (t && *t <= length) found.emplace_back(*t, s.collider);
    }
    std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [t, c] : found) e.hits[c] = t;
    if (!found.empty()) {
      e.nearest = found[0].second;
      e.nearestDistance = found[0].first;
      if (found.size() > 1) e.gap = found[1].first - found[0].first;
    }
    if (e.gap < slack) e.clear = false;
    return e;
  }

  std::vector<Shape> shapes;
};

TEST_F(QueryReference, RaysSphereCastsAndOverlapsAgreeWithTestingEveryShape) {
  Build();
  for (const char* stage : {"built", "moved between steps", "after a step"}) {
    SCOPED_TRACE(stage);
    if (std::string(stage) == "moved between steps") MoveSome(1.5);
    if (std::string(stage) == "after a step") {
      MoveSome(3);
      StepFrames(1);
      Sync();
    }
    int checked = 0, unclear = 0;
    for (int i = 0; i < 3000; ++i) {
      const D3 origin = Point(12), dir = Direction();
      const double length = Uniform(1, 30);
      const Expected e = Reference(origin, dir, length, 0);
      if (!e.clear) {
        ++unclear;
        continue;
      }
      ++checked;
      RaycastHit hit;
      const bool found = Physics::Raycast(glm::vec3(origin), glm::vec3(dir), hit, float(length), Physics::kAllLayers);
      ASSERT_EQ(found, e.nearest != nullptr) << "ray " << i;
      if (found) {
        ASSERT_EQ(hit.collider.get(), e.nearest) << "ray " << i;
        EXPECT_NEAR(hit.distance, e.nearestDistance, e.tolerance.at(e.nearest)) << "ray " << i;
      }
      const auto all = Physics::RaycastAll(glm::vec3(origin), glm::vec3(dir), float(length), Physics::kAllLayers);
      ASSERT_EQ(all.size(), e.hits.size()) << "ray " << i;
      for (size_t k = 0; k < all.size(); ++k) {
        ASSERT_TRUE(e.hits.count(all[k].collider.get())) << "ray " << i;
        EXPECT_NEAR(all[k].distance, e.hits.at(all[k].collider.get()), e.tolerance.at(all[k].collider.get()))
            << "ray " << i;
        if (k > 0) {
          EXPECT_LE(all[k - 1].distance, all[k].distance);
        }
      }
    }
    EXPECT_GT(checked, 2700) << unclear << " rays were left out as too close to call";

    // Sphere casts: the same nearest shape. Each shape is swept by Bullet's convex cast, which
    // rounds a box's edges by its collision margin (4 cm) and stops short of the contact by up
    // to a few centimetres, so sweeps that pass within 10 cm of a shape or meet two within 20 cm
    // of each other are left out, and the distance is held to 10 cm.
    checked = 0;
    for (int i = 0; i < 600; ++i) {
      const D3 origin = Point(12), dir = Direction();
      const double length = Uniform(1, 25), radius = Uniform(0.05, 0.6);
      const Expected e = Reference(origin, dir, length, radius, 0.1);
      if (!e.clear || e.gap < 0.2) continue;
      ++checked;
      RaycastHit hit;
      const bool found = Physics::SphereCast(glm::vec3(origin), float(radius), glm::vec3(dir), hit, float(length),
                                             Physics::kAllLayers);
      ASSERT_EQ(found, e.nearest != nullptr) << "sphere cast " << i;
      if (found) {
        ASSERT_EQ(hit.collider.get(), e.nearest) << "sphere cast " << i;
        EXPECT_NEAR(hit.distance, e.nearestDistance, 0.1) << "sphere cast " << i;
      }
    }
    EXPECT_GT(checked, 480);

    // Overlap spheres: the same set of shapes.
    checked = 0;
    for (int i = 0; i < 3000; ++i) {
      const D3 centre = Point(12);
      const double radius = Uniform(0.05, 3);
      std::set<const Collider*> expected;
      bool clear = true;
      for (const Shape& s : shapes) {
        const double d = Distance(s, centre);
        if (std::abs(d - radius) < kSlack) clear = false;
        if (d <= radius) expected.insert(s.collider);
      }
      if (!clear) continue;
      ++checked;
      const auto got = Physics::OverlapSphere(glm::vec3(centre), float(radius));
      const std::set<const Collider*> gotSet(got.begin(), got.end());
      ASSERT_EQ(got.size(), gotSet.size()) << "overlap " << i << " reports a shape twice";
      ASSERT_EQ(gotSet, expected) << "overlap " << i;
    }
    EXPECT_GT(checked, 2900);
  }
}

}  // namespace
}  // namespace fs::test
