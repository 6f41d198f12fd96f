#pragma once
// The physics facility: a Bullet world stepped in the runtime's fixed step.
//
// Each fixed step (the runtime's 0.02 s, after every behaviour's FixedUpdate; the step is as
// long as the `dt` it is given):
//   1. transforms moved since the last sync are pushed into Bullet (static colliders and
//      kinematic bodies follow, dynamic bodies whose transform was set are teleported);
//   2. the world advances by one step;
//   3. dynamic bodies write their pose back to their transforms;
//   4. contacts are compared with the last step's and delivered: OnTriggerExit, then
//      OnTriggerEnter, then OnCollisionEnter, to the enabled behaviours of both objects and of
//      the object of each collider's rigid body.
// A collider leaving the world (disabled, deactivated or destroyed) delivers its pending
// OnTriggerExit calls at once. Game code reaches the world through `Physics` (Physics.h).
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/Physics.h"
#include "platform/runtime/System.h"

class btCollisionObject;
class btRigidBody;

namespace fs {

class Collider;
class Rigidbody;

class PhysicsWorld final : public System {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  /// The world of the current runtime, or nullptr when it has none.
  static PhysicsWorld* Current();

  void FixedStep(float dt) override;

  // Queries (see Physics.h for their meaning).
  bool Raycast(const RayQuery& query, RaycastHit& hit);
  void RaycastBatch(std::span<const RayQuery> queries, std::span<RaycastHit> hits, std::span<bool> found);
  std::vector<RaycastHit> RaycastAll(const RayQuery& query);
  bool SphereCast(const RayQuery& query, float radius, RaycastHit& hit);
  std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, uint32_t layerMask, QueryTriggers triggers);

  // Settings.
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;
  void IgnoreCollision(const Collider& a, const Collider& b, bool ignore);
  bool GetIgnoreCollision(const Collider& a, const Collider& b) const;
  glm::vec3 gravity() const { return gravity_; }
  void SetGravity(glm::vec3 gravity);
  /// Whether queries asking `QueryTriggers::UseGlobal` report trigger colliders.
  bool queriesHitTriggers = true;

  /// Pushes every moved transform into Bullet now (queries and steps do this themselves).
  void SyncTransforms();

  /// The Bullet body of `body`, or nullptr while it is outside a world: for the kits that
  /// drive Bullet objects of their own on a body inside platform/ (their .cpp files include
  /// BulletBridge.h). It is replaced whenever the body's colliders, kind or mass change, so
  /// holders look it up again each step instead of keeping it.
  static btRigidBody* BulletBodyOf(const Rigidbody& body);

  // Called by the components as they join, change and leave. `notify` delivers the pending
  // OnTriggerExit calls of a leaving collider.
  void Add(Collider& collider);
  void Remove(Collider& collider, bool notify);
  void Reshape(Collider& collider);
  void ForgetIgnoredPairs(const Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  /// A body's kind or mass changed: rebuild its Bullet body.
  void Rebuild(Rigidbody& body);

 private:
  struct Impl;
  /// Puts a collider in its place: a part of its nearest body, else an object of its own.
  void Attach(Collider& collider);
  /// Takes a collider out of Bullet, keeping its contact state.
  void Detach(Collider& collider);
  /// Moves the colliders whose nearest body may have changed to their new place.
  void Rehome(const std::vector<Collider*>& colliders);
  void SyncLayers();
  /// Brings Bullet and the query tree up to the transforms that moved; `forStep` before a step,
  /// which needs Bullet's bounds of everything, else before a query, which needs only its tree.
  void SyncPoses(bool forStep);
  void WriteBack();
  void RefreshPairs(Collider& collider);
  void WakeAround(const btCollisionObject& object);

  std::unique_ptr<Impl> impl_;
  glm::vec3 gravity_{0, -9.81f, 0};
};

}  // namespace fs
