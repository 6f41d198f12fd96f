#pragma once
// Turns the touching pairs of each physics step into begin and end messages: a trigger pair
// reports OnTriggerEnter once when it starts overlapping and OnTriggerExit once when it stops
// (or when one of its colliders leaves the world); a solid pair reports OnCollisionEnter once
// when it starts touching. Internal to the physics facility.
#include <unordered_set>

#include "platform/physics/ColliderPair.h"
#include <vector>

#include "platform/object/Ref.h"
#include "platform/physics/Collision.h"

class btCollisionObject;
class btDispatcher;

namespace fs {

class Collider;
class CollisionFilter;

class ContactTracker {
 public:
  /// Reads the contact manifolds of the step that just ran and queues the changes.
  void Gather(btDispatcher& dispatcher, const CollisionFilter& filter);
  /// Delivers what `Gather` (and any collider leaving meanwhile) queued.
  void Deliver();
  /// A collider leaves the world: its pairs end now. With `notify` the trigger exits are
  /// delivered at once (after the current delivery, when one is running).
  void Forget(const Collider& collider, bool notify);

 private:
  using PairKey = ColliderPair;
  using PairHash = ColliderPairHash;
  struct TriggerPair {
    Ref<Collider> a, b;
    PairKey key;
  };
  enum class EventKind { TriggerEnter, TriggerExit, CollisionEnter };
  struct Event {
    EventKind kind;
    Ref<Collider> a, b;
    Collision toA, toB;  // collisions only
  };
  static PairKey KeyOf(const Collider& a, const Collider& b) { return ColliderPair::Of(a, b); }
  static glm::vec3 VelocityBefore(const btCollisionObject& object);
  /// Calls the event's hook on the enabled behaviours of both sides.
  static void Send(const Event& event);

  std::vector<TriggerPair> triggers_;  // overlapping now, in the order they began
  std::unordered_set<PairKey, PairHash> triggerKeys_;  // the keys of `triggers_`
  std::unordered_set<PairKey, PairHash> solids_;  // touching now
  std::vector<Event> queue_;
  bool delivering_ = false;
};

}  // namespace fs
