/*
 * Forwards static physics calls to the `PhysicsWorld` that is current at the moment of the call.
 * Each call fetches the world anew through `World`, which logs and gives null when there is none;
 * the caller then returns a miss, an empty list or a default value. The ray overloads and
 * `Linecast` pack their arguments into a `RayQuery` and meet in the one `Raycast` that talks to
 * the world. No state is kept here, so a setting made without a world is dropped.
 */
#include "platform/physics/Physics.h"

#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace fs {
namespace {

/// The current world; a missing one is reported once per call site kind, and queries miss.
PhysicsWorld* World(const char* call) {
  PhysicsWorld* w = PhysicsWorld::Current();
  if (!w) Log::Tracef("Physics::{}: the runtime has no physics world", call);
  return w;
}

}  // namespace

// A hit that was never filled in has no collider, so both lookups give null for it.
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
SceneObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggers triggers) {
  // The last value given is `ignore`; `ignoreBody` and `ignoreUnder` keep their null defaults, so
  // this form excludes no collider by identity.
  return Raycast(RayQuery{origin, direction, maxDistance, layerMask, triggers, nullptr}, hit);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t layerMask,
                      QueryTriggers triggers) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const RayQuery& query, RaycastHit& hit) {
  PhysicsWorld* w = World("Raycast");
  return w && w->Raycast(query, hit);
}

void Physics::RaycastBatch(std::span<const RayQuery> queries, std::span<RaycastHit> hits, std::span<bool> found) {
  // Checked before any work: with 8 queries, 8 hits and 4 flags the call returns at once and
  // leaves both output spans as they were. Longer spans are accepted.
  if (hits.size() < queries.size() || found.size() < queries.size()) {
    Log::Tracef("Physics::RaycastBatch: {} rays need as many hits and flags ({} and {} given)", queries.size(),
                hits.size(), found.size());
    return;
  }
  if (PhysicsWorld* w = World("RaycastBatch")) {
    w->RaycastBatch(queries, hits, found);
  } else {
    // Clears the whole span, so old flags cannot pass for hits.
    std::fill(found.begin(), found.end(), false);
  }
}

std::vector<RaycastHit> Physics::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggers triggers) {
  PhysicsWorld* w = World("RaycastAll");
  if (!w) return {};
  return w->RaycastAll(RayQuery{origin, direction, maxDistance, layerMask, triggers, nullptr});
}

bool Physics::Linecast(glm::vec3 start, glm::vec3 end, RaycastHit& hit, uint32_t layerMask, QueryTriggers triggers) {
  // The direction keeps its full length and the limit is given separately in metres: from (0,0,0)
  // to (0,0,5) the direction is (0,0,5) and the limit 5, so the ray stops at `end`.
  return Raycast(RayQuery{start, end - start, glm::length(end - start), layerMask, triggers, nullptr}, hit);
}

bool Physics::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                         uint32_t layerMask, QueryTriggers triggers) {
  PhysicsWorld* w = World("SphereCast");
  return w && w->SphereCast(RayQuery{origin, direction, maxDistance, layerMask, triggers, nullptr}, radius, hit);
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius, uint32_t layerMask,
                                              QueryTriggers triggers) {
  PhysicsWorld* w = World("OverlapSphere");
  if (!w) return {};
  return w->OverlapSphere(center, radius, layerMask, triggers);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (PhysicsWorld* w = World("IgnoreLayerCollision")) w->IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  PhysicsWorld* w = World("GetIgnoreLayerCollision");
  // Without a world the answer is false, meaning that the layers are not ignored.
  return w && w->GetIgnoreLayerCollision(a, b);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  if (PhysicsWorld* w = World("IgnoreCollision")) w->IgnoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
  PhysicsWorld* w = World("GetIgnoreCollision");
  return w && w->GetIgnoreCollision(a, b);
}

glm::vec3 Physics::gravity() {
  PhysicsWorld* w = World("gravity");
  // The fallback equals the documented default, so callers can compute with it even when no world
  // exists.
  return w ? w->gravity() : glm::vec3(0, -9.81f, 0);
}

void Physics::SetGravity(glm::vec3 gravity) {
  if (PhysicsWorld* w = World("SetGravity")) w->SetGravity(gravity);
}

bool Physics::queriesHitTriggers() {
  PhysicsWorld* w = World("queriesHitTriggers");
  // A missing world reads as true, matching the default of the setting.
  return !w || w->queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
  if (PhysicsWorld* w = World("SetQueriesHitTriggers")) w->queriesHitTriggers = hit;
}

}  // namespace fs
