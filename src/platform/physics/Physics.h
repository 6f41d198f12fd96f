#pragma once
// Queries and settings of the current runtime's physics world (see PhysicsWorld.h).
//
// Distances are in metres, directions need not be unit length. Queries see every static and
// kinematic collider where its transform is now: moved transforms are synced before a query.
// A layer mask has bit n set for layer n. A ray reports the surface it enters, so a box, sphere
// or capsule it starts inside is not hit (a mesh is hit from either side); a sphere cast skips
// what the sphere overlaps at its start.
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/Ref.h"

namespace fs {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

/// The bit of one layer (0 to 31) in a layer mask.
constexpr uint32_t LayerBit(int layer) { return 1u << layer; }

/// Whether a query reports trigger colliders.
enum class QueryTriggers {
  UseGlobal,  ///< as `Physics::queriesHitTriggers` says
  Ignore,
  Collide,
};

struct RaycastHit {
  /// World point where the ray or sphere met the surface, metres.
  glm::vec3 point{0};
  /// Unit surface normal at the hit, pointing back toward the caster.
  glm::vec3 normal{0};
  /// Distance travelled along the direction from the origin, metres.
  float distance = 0;
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;

  Transform* transform() const;
  SceneObject* gameObject() const;
};

/// One ray of a query: `origin` plus up to `maxDistance` along `direction`.
struct RayQuery {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};
  float maxDistance = std::numeric_limits<float>::infinity();
  uint32_t layerMask = 0xFFFFFFFFu;
  QueryTriggers triggers = QueryTriggers::UseGlobal;
  /// A collider the ray passes through (the caster's own body), or nullptr.
  const Collider* ignore = nullptr;
  /// A rigid body whose colliders the ray passes through (a vehicle's own chassis), or nullptr.
  const Rigidbody* ignoreBody = nullptr;
  /// A transform whose colliders, and its descendants', the ray passes through (a soldier's
  /// own body and limbs), or nullptr.
  const Transform* ignoreUnder = nullptr;
};

class Physics {
 public:
  /// Every layer.
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
  /// Every layer but 2, the layer of objects that rays pass through.
  static constexpr uint32_t kDefaultRaycastLayers = ~LayerBit(2);
  /// Rays longer than this (an "unlimited" ray) are cut to it, metres.
  static constexpr float kMaxRayDistance = 100000.0f;

  /// The nearest hit along a ray; false (and `hit` untouched) when nothing is hit.
  static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit,
                      float maxDistance = std::numeric_limits<float>::infinity(),
                      uint32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggers triggers = QueryTriggers::UseGlobal);
  static bool Raycast(glm::vec3 origin, glm::vec3 direction,
                      float maxDistance = std::numeric_limits<float>::infinity(),
                      uint32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggers triggers = QueryTriggers::UseGlobal);
  static bool Raycast(const RayQuery& query, RaycastHit& hit);
  /// The nearest hit of each ray; `hits[i]` is valid where `found[i]` is true. Both spans are
  /// as long as `queries`.
  static void RaycastBatch(std::span<const RayQuery> queries, std::span<RaycastHit> hits,
                           std::span<bool> found);
  /// Every collider the ray enters, nearest first (one hit per collider).
  static std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction,
                                            float maxDistance = std::numeric_limits<float>::infinity(),
                                            uint32_t layerMask = kDefaultRaycastLayers,
                                            QueryTriggers triggers = QueryTriggers::UseGlobal);
  /// The nearest hit on the segment from `start` to `end`.
  static bool Linecast(glm::vec3 start, glm::vec3 end, RaycastHit& hit,
                       uint32_t layerMask = kDefaultRaycastLayers,
                       QueryTriggers triggers = QueryTriggers::UseGlobal);
  /// Sweeps a sphere of `radius` metres from `origin` along `direction`; the nearest collider it
  /// touches. Colliders the sphere overlaps at its start are not reported.
  static bool SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit,
                         float maxDistance = std::numeric_limits<float>::infinity(),
                         uint32_t layerMask = kDefaultRaycastLayers,
                         QueryTriggers triggers = QueryTriggers::UseGlobal);
  /// Every collider touching or inside the sphere, in no particular order.
  static std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius,
                                              uint32_t layerMask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::UseGlobal);

  /// Whether colliders on layers `a` and `b` collide and report contacts (both ways).
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  /// Whether two particular colliders collide and report contacts.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider& a, const Collider& b);

  /// Metres per second squared; default (0, -9.81, 0).
  static glm::vec3 gravity();
  static void SetGravity(glm::vec3 gravity);
  /// Whether queries with `QueryTriggers::UseGlobal` report triggers (default true).
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
};

}  // namespace fs
