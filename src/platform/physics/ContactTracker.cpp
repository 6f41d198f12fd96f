#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <unordered_map>

#include "platform/object/SceneObject.h"
#include "platform/physics/BulletBridge.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionFilter.h"
#include "platform/physics/Rigidbody.h"

namespace fs {
namespace {

using bullet::ColliderOfPart;
using bullet::ToGlm;

// Bullet keeps manifold points a little apart from the surfaces; only these count as touching.
constexpr float kTouchingDistance = 0.001f;


/// Where a side's messages go: the collider's object and, when different, its body's object.
std::vector<Ref<Behaviour>> ReceiversOf(Collider& collider) {
  std::vector<Ref<Behaviour>> out;
  auto collect = [&out](SceneObject& object) {
    for (const auto& c : object.components()) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
    }
  };
  collect(collider.gameObject());
  Rigidbody* body = collider.attachedRigidbody();
  if (body && &body->gameObject() != &collider.gameObject()) collect(body->gameObject());
  return out;
}

Collision CollisionFor(Collider& self, Collider& other) {
  Collision c;
  c.collider = Ref<Collider>(other);
  c.gameObject = Ref<SceneObject>(other.gameObject());
  c.rigidbody = Ref<Rigidbody>(other.attachedRigidbody());
  c.thisCollider = Ref<Collider>(self);
  return c;
}

}  // namespace

/// The velocity an object had as the step began (the solver has since stopped what it hit).
glm::vec3 ContactTracker::VelocityBefore(const btCollisionObject& object) {
  if (object.getUserIndex() != bullet::kBody) return glm::vec3(0);
  return static_cast<const Rigidbody*>(object.getUserPointer())->preStepVelocity_;
}


void ContactTracker::Gather(btDispatcher& dispatcher, const CollisionFilter& filter) {
  std::unordered_set<PairKey, PairHash> triggersNow;
  std::vector<TriggerPair> began;
  std::unordered_set<PairKey, PairHash> solidsNow;
  std::vector<Event> solidEnters;
  std::unordered_map<PairKey, size_t, PairHash> enterOfPair;  // index into solidEnters

  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const btCollisionObject& o0 = *manifold->getBody0();
    const btCollisionObject& o1 = *manifold->getBody1();
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      Collider* c0 = ColliderOfPart(o0, point.m_index0);
      Collider* c1 = ColliderOfPart(o1, point.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      if (!filter.Collide(*c0, c0->gameObject().layer(), *c1, c1->gameObject().layer())) continue;
      const PairKey key = KeyOf(*c0, *c1);
      if (c0->isTrigger() || c1->isTrigger()) {
        if (point.getDistance() > 0) continue;
        if (triggersNow.insert(key).second && !triggerKeys_.contains(key)) {
          began.push_back({Ref<Collider>(c0), Ref<Collider>(c1), key});
        }
        continue;
      }
      if (point.getDistance() > kTouchingDistance) continue;
      solidsNow.insert(key);
      if (solids_.contains(key)) continue;
      // A pair that began touching in this step: gather its contact details for both sides.
      auto [it, fresh] = enterOfPair.try_emplace(key, solidEnters.size());
      if (fresh) {
        Event e{EventKind::CollisionEnter, Ref<Collider>(c0), Ref<Collider>(c1), CollisionFor(*c0, *c1),
                CollisionFor(*c1, *c0)};
        e.toA.relativeVelocity = VelocityBefore(o1) - VelocityBefore(o0);
        e.toB.relativeVelocity = -e.toA.relativeVelocity;
        solidEnters.push_back(std::move(e));
      }
      Event& e = solidEnters[it->second];
      // Bullet's normal points from body 1 toward body 0.
      const bool aIsBody0 = e.a.get() == c0;
      const glm::vec3 toward0 = ToGlm(point.m_normalWorldOnB);
      const glm::vec3 mid = ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
      const glm::vec3 normalA = aIsBody0 ? toward0 : -toward0;
      e.toA.contacts.push_back({mid, normalA, point.getDistance()});
      e.toB.contacts.push_back({mid, -normalA, point.getDistance()});
      e.toA.impulse += normalA * point.getAppliedImpulse();
      e.toB.impulse -= normalA * point.getAppliedImpulse();
    }
  }

  // Exits first (in the order the pairs began), then trigger enters, then solid enters.
  for (const TriggerPair& t : triggers_) {
    if (!triggersNow.contains(t.key)) queue_.push_back({EventKind::TriggerExit, t.a, t.b, {}, {}});
  }
  std::erase_if(triggers_, [&](const TriggerPair& t) { return !triggersNow.contains(t.key); });
  for (const TriggerPair& t : began) {
    queue_.push_back({EventKind::TriggerEnter, t.a, t.b, {}, {}});
    triggers_.push_back(t);
  }
  triggerKeys_ = std::move(triggersNow);
  for (Event& e : solidEnters) queue_.push_back(std::move(e));
  solids_ = std::move(solidsNow);
}

void ContactTracker::Forget(const Collider& collider, bool notify) {
  const Handle h = collider.handle();
  auto involves = [h](const PairKey& k) { return k.low == h || k.high == h; };
  for (const TriggerPair& t : triggers_) {
    if (notify && involves(t.key)) queue_.push_back({EventKind::TriggerExit, t.a, t.b, {}, {}});
  }
  std::erase_if(triggers_, [&](const TriggerPair& t) { return involves(t.key); });
  std::erase_if(triggerKeys_, involves);
  std::erase_if(solids_, involves);
  if (notify && !delivering_) Deliver();
}

void ContactTracker::Deliver() {
  if (delivering_) return;
  delivering_ = true;
  // Index loop: a hook may disable a collider, which queues more exits behind this one.
  for (size_t i = 0; i < queue_.size(); ++i) {
    const Event event = std::move(queue_[i]);
    Send(event);
  }
  queue_.clear();
  delivering_ = false;
}

void ContactTracker::Send(const Event& event) {
  // Destroys wait for the frame's end, but a hook run during teardown may end either side, so
  // both are looked up again before each call.
  auto sendTo = [&](const Ref<Collider>& self, const Ref<Collider>& other, const Collision& collision) {
    if (!self || !other) return;
    for (const Ref<Behaviour>& r : ReceiversOf(*self)) {
      Behaviour* b = r.get();
      if (!other) return;
      if (!b || !b->isActiveAndEnabled()) continue;
      switch (event.kind) {
        case EventKind::TriggerEnter: b->OnTriggerEnter(*other); break;
        case EventKind::TriggerExit: b->OnTriggerExit(*other); break;
        case EventKind::CollisionEnter: b->OnCollisionEnter(collision); break;
      }
    }
  };
  sendTo(event.a, event.b, event.toA);
  sendTo(event.b, event.a, event.toB);
}

}  // namespace fs
