#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/object/MoveLog.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BulletBridge.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionFilter.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsQuery.h"
#include "platform/physics/QueryTree.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SlotSet.h"
#include "platform/runtime/Runtime.h"

namespace fs {
namespace {

using namespace bullet;

/// A shape for a body without colliders, so Bullet can still move it; it touches nothing.
constexpr float kPlaceholderRadius = 0.05f;

/// The union of the layers of a body's parts, as a mask.
uint32_t PartLayers(const std::vector<Ref<Collider>>& parts) {
  uint32_t mask = 0;
  for (const Ref<Collider>& p : parts) {
    if (p) mask |= LayerBit(p->gameObject().layer());
  }
  return mask;
}

/// The nearest Rigidbody on the collider's object or an ancestor, in the world or not.
Rigidbody* NearestBody(const Collider& collider) {
  for (const Transform* t = &collider.transform(); t; t = t->parent()) {
    if (auto* body = t->gameObject().GetComponent<Rigidbody>()) return body;
  }
  return nullptr;
}

}  // namespace

// The broadphase asks this about every new pair of overlapping bounds; refusing a pair here
// is the cheap way to keep layers and ignored pairs apart and to skip pairs that never matter.
struct PairFilterCallback final : btOverlapFilterCallback {
  const CollisionFilter* filter = nullptr;

  struct Side {
    int kind;
    Collider* single = nullptr;  // the only collider, when there is one
    Rigidbody* body = nullptr;   // the body, or the body a trigger moves with
    uint32_t layers = 0;
    bool dynamic = false;
    int layer = 0;
  };

  static Side SideOf(const btCollisionObject& o) {
    Side s;
    s.kind = o.getUserIndex();
    if (s.kind == kBody) {
      s.body = static_cast<Rigidbody*>(o.getUserPointer());
      s.dynamic = !s.body->isKinematic();
      s.layers = s.body->partLayers_;
      if (s.body->parts_.size() == 1) s.single = s.body->parts_[0].get();
    } else {
      s.single = static_cast<Collider*>(o.getUserPointer());
      s.body = s.single->attachedRigidbody();
      s.layers = LayerBit(s.single->layer_);
    }
    if (s.single) s.layer = s.single->layer_;
    return s;
  }

  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const Side a = SideOf(*static_cast<btCollisionObject*>(p0->m_clientObject));
    const Side b = SideOf(*static_cast<btCollisionObject*>(p1->m_clientObject));
    const bool triggerPair = a.kind == kTrigger || b.kind == kTrigger;
    // Solid pairs matter only when something in them is pushed around.
    if (!triggerPair && !a.dynamic && !b.dynamic) return false;
    // The parts of one body never meet each other.
    if (a.body && a.body == b.body) return false;
    if (a.single && b.single) return filter->Collide(*a.single, a.layer, *b.single, b.layer);
    return filter->AnyLayersCollide(a.layers, b.layers);
  }
};

// Pairs with a many-part body pass the broadphase on their best layers; this drops the contact
// points of the part pairs that must not touch before the solver sees them.
struct FilteringDispatcher final : btCollisionDispatcher {
  const CollisionFilter* filter = nullptr;

  explicit FilteringDispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {
    setNearCallback(&NearCallback);
  }

  static bool ManyParts(const btCollisionObject& o) {
    return o.getUserIndex() == kBody && static_cast<Rigidbody*>(o.getUserPointer())->parts_.size() > 1;
  }

  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    defaultNearCallback(pair, dispatcher, info);
    if (!pair.m_algorithm) return;
    const auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!ManyParts(*a) && !ManyParts(*b)) return;
    const CollisionFilter& filter = *static_cast<FilteringDispatcher&>(dispatcher).filter;
    btManifoldArray manifolds;
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int m = 0; m < manifolds.size(); ++m) {
      btPersistentManifold* manifold = manifolds[m];
      for (int i = manifold->getNumContacts() - 1; i >= 0; --i) {
        const btManifoldPoint& p = manifold->getContactPoint(i);
        const Collider* c0 = ColliderOfPart(*manifold->getBody0(), p.m_index0);
        const Collider* c1 = ColliderOfPart(*manifold->getBody1(), p.m_index1);
        if (c0 && c1 && !filter.Collide(*c0, c0->layer_, *c1, c1->layer_)) manifold->removeContactPoint(i);
      }
    }
  }
};

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config;
  FilteringDispatcher dispatcher{&config};
  // A dynamic AABB tree suits levels whose objects are mostly static and spread out, and it
  // answers ray and box queries directly.
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  CollisionFilter filter;
  PairFilterCallback pairFilter;
  btSphereShape placeholder{kPlaceholderRadius};
  ContactTracker contacts;
  QueryTree queries;
  std::vector<Collider*> ownObjects;  // static and trigger colliders, each its own Bullet object
  std::vector<Rigidbody*> bodies;
  // The transforms the own-object colliders and the bodies sit on report their moves here, so
  // a pose sync (before every query after a move) reads the ones that moved, not every one.
  MoveLog moves;
  struct Followers {
    std::vector<Collider*> colliders;  // own-object colliders on the transform
    std::vector<Rigidbody*> bodies;
  };
  std::vector<Followers> followers;  // by the transforms' keys in `moves`
  std::vector<int> freeFollowers;
  // A sync's moved colliders and bodies, by their places in `ownObjects` and `bodies`.
  SlotSet movedColliders, movedBodies;
  // Own-object colliders moved by a query's sync whose Bullet bounds wait for the step's: only
  // the step needs them (the queries walk their own tree), and a soldier's hit shapes move
  // several times a frame between queries.
  SlotSet staleBroadphase;
  bool refreshAllPairs = false;

  /// `c` (an own-object collider) or `b` follows the transform `t`.
  void Follow(Transform& t, Collider* c, Rigidbody* b) {
    int key = moves.KeyOf(t);
    if (key < 0) {
      if (freeFollowers.empty()) {
        key = static_cast<int>(followers.size());
        followers.emplace_back();
      } else {
        key = freeFollowers.back();
        freeFollowers.pop_back();
      }
      moves.Follow(t, key);
    }
    if (c) followers[key].colliders.push_back(c);
    if (b) followers[key].bodies.push_back(b);
  }
  void Unfollow(Transform& t, Collider* c, Rigidbody* b) {
    const int key = moves.KeyOf(t);
    if (key < 0) return;
    Followers& f = followers[key];
    std::erase(f.colliders, c);
    std::erase(f.bodies, b);
    if (!f.colliders.empty() || !f.bodies.empty()) return;
    moves.Unfollow(t);
    freeFollowers.push_back(key);
  }

  Impl() {
    pairFilter.filter = &filter;
    dispatcher.filter = &filter;
    world.getPairCache()->setOverlapFilterCallback(&pairFilter);
    // Static objects move only when their transform does; the sync updates their bounds then.
    world.setForceUpdateAllAabbs(false);
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) { SetGravity(gravity_); }

PhysicsWorld::~PhysicsWorld() {
  // Usually the runtime has destroyed every object first; anything left leaves quietly.
  while (!impl_->bodies.empty()) Remove(*impl_->bodies.back());
  while (!impl_->ownObjects.empty()) Remove(*impl_->ownObjects.back(), false);
}

PhysicsWorld* PhysicsWorld::Current() {
  return Runtime::Exists() ? Runtime::Get().GetSystem<PhysicsWorld>() : nullptr;
}

// ---- joining and leaving -------------------------------------------------------------------

void PhysicsWorld::Add(Collider& c) {
  if (c.world_) return;
  c.world_ = this;
  c.layer_ = c.gameObject().layer();
  Attach(c);
}

void PhysicsWorld::Remove(Collider& c, bool notify) {
  if (c.world_ != this) return;
  Detach(c);
  c.world_ = nullptr;
  c.attached_.Reset();
  impl_->contacts.Forget(c, notify);
}

void PhysicsWorld::ForgetIgnoredPairs(const Collider& c) {
  if (impl_->filter.HasIgnoredPairs()) impl_->filter.Forget(c);
}

void PhysicsWorld::Reshape(Collider& c) {
  if (c.world_ != this) return;
  Detach(c);
  Attach(c);
}

void PhysicsWorld::Attach(Collider& c) {
  Transform& t = c.transform();
  c.builtScale_ = t.lossyScale();
  c.shape_ = c.CreateShape(c.builtScale_);
  c.shape_->setUserPointer(&c);
  c.syncedMatrix_ = t.localToWorldMatrix();
  Rigidbody* body = NearestBody(c);
  if (body && !body->world_) body = nullptr;  // its body has not joined yet; it adopts us then
  c.attached_ = Ref<Rigidbody>(body);
  if (body && !c.isTrigger()) {
    body->parts_.emplace_back(c);
    Rebuild(*body);
    return;
  }
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(c.shape_.get());
  object->setWorldTransform(ToBt(t.TransformPoint(c.center()), t.rotation()));
  object->setUserPointer(&c);
  if (c.isTrigger()) {
    object->setUserIndex(kTrigger);
    object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                              (body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT));
    // Triggers stay awake so that sleeping neighbours are still tested against them.
    object->setActivationState(DISABLE_DEACTIVATION);
  } else {
    object->setUserIndex(kStaticCollider);
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    object->setActivationState(ISLAND_SLEEPING);
  }
  impl_->world.addCollisionObject(object.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  impl_->queries.Insert(*object, !c.isTrigger());
  c.object_ = std::move(object);
  c.worldSlot_ = impl_->ownObjects.size();
  impl_->ownObjects.push_back(&c);
  impl_->Follow(t, &c, nullptr);
}

void PhysicsWorld::Detach(Collider& c) {
  if (c.object_) {
    WakeAround(*c.object_);
    impl_->queries.Erase(*c.object_);
    impl_->world.removeCollisionObject(c.object_.get());
    c.object_.reset();
    Collider* last = impl_->ownObjects.back();
    SlotSet& stale = impl_->staleBroadphase;
    const bool lastStale = stale.Contains(last->worldSlot_);
    stale.Erase(last->worldSlot_);
    stale.Erase(c.worldSlot_);
    if (lastStale && last != &c) stale.Insert(c.worldSlot_);
    impl_->ownObjects[c.worldSlot_] = last;
    last->worldSlot_ = c.worldSlot_;
    impl_->ownObjects.pop_back();
    impl_->Unfollow(c.transform(), &c, nullptr);
  } else if (Rigidbody* body = c.attached_.get(); body && body->world_ == this) {
    std::erase(body->parts_, Ref<Collider>(c));
    Rebuild(*body);
  }
  c.shape_.reset();
}

void PhysicsWorld::Rehome(const std::vector<Collider*>& colliders) {
  for (Collider* c : colliders) Detach(*c);
  for (Collider* c : colliders) Attach(*c);
}

void PhysicsWorld::Add(Rigidbody& body) {
  if (body.world_) return;
  body.world_ = this;
  body.worldSlot_ = impl_->bodies.size();
  impl_->bodies.push_back(&body);
  impl_->Follow(body.transform(), nullptr, &body);
  Rebuild(body);
  // Colliders that joined before their body did move into it now.
  std::vector<Collider*> adopted;
  for (Collider* c : body.gameObject().GetComponentsInChildren<Collider>(true)) {
    if (c->world_ == this && NearestBody(*c) == &body) adopted.push_back(c);
  }
  Rehome(adopted);
}

void PhysicsWorld::Remove(Rigidbody& body) {
  if (body.world_ != this) return;
  std::vector<Collider*> orphans;
  for (Collider* c : body.gameObject().GetComponentsInChildren<Collider>(true)) {
    if (c->world_ == this && c->attached_.get() == &body) orphans.push_back(c);
  }
  // The body leaves first, so its compound no longer points at the parts' shapes.
  body.pendingVelocity_ = ToGlm(body.body_->getLinearVelocity());
  body.pendingAngularVelocity_ = ToGlm(body.body_->getAngularVelocity());
  WakeAround(*body.body_);
  impl_->queries.Erase(*body.body_);
  impl_->world.removeRigidBody(body.body_.get());
  body.body_.reset();
  body.compound_.reset();
  body.parts_.clear();
  Rigidbody* last = impl_->bodies.back();
  impl_->bodies[body.worldSlot_] = last;
  last->worldSlot_ = body.worldSlot_;
  impl_->bodies.pop_back();
  impl_->Unfollow(body.transform(), nullptr, &body);
  body.world_ = nullptr;
  // The colliders stay in the world, now static (or parts of a body further up).
  for (Collider* c : orphans) {
    if (c->object_) Detach(*c);
    c->shape_.reset();
    Attach(*c);
  }
}

void PhysicsWorld::Rebuild(Rigidbody& rb) {
  if (rb.world_ != this) return;
  Transform& t = rb.transform();
  const btTransform pose = ToBt(t.position(), t.rotation());
  if (rb.body_) {
    rb.pendingVelocity_ = ToGlm(rb.body_->getLinearVelocity());
    rb.pendingAngularVelocity_ = ToGlm(rb.body_->getAngularVelocity());
    impl_->queries.Erase(*rb.body_);
    impl_->world.removeRigidBody(rb.body_.get());
  }
  std::erase_if(rb.parts_, [](const Ref<Collider>& p) { return !p; });

  // 1. The shape: every solid part at its pose relative to the body's origin.
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(rb.parts_.size()));
  const btTransform toLocal = pose.inverse();
  for (const Ref<Collider>& p : rb.parts_) {
    const Transform& pt = p->transform();
    compound->addChildShape(toLocal * ToBt(pt.TransformPoint(p->center()), pt.rotation()), p->shape_.get());
  }
  btCollisionShape* shape = rb.parts_.empty() ? static_cast<btCollisionShape*>(&impl_->placeholder) : compound.get();

  // 2. The body: Bullet takes a kinematic body as one of mass 0.
  const float mass = rb.isKinematic_ ? 0.0f : rb.mass_;
  btVector3 inertia(0, 0, 0);
  if (!rb.isKinematic_) shape->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
  info.m_startWorldTransform = pose;
  info.m_friction = 0.6f;
  auto body = std::make_unique<btRigidBody>(info);
  body->setUserPointer(&rb);
  body->setUserIndex(kBody);
  if (rb.isKinematic_) {
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body->setActivationState(DISABLE_DEACTIVATION);
  } else {
    body->setLinearVelocity(ToBt(rb.pendingVelocity_));
    body->setAngularVelocity(ToBt(rb.pendingAngularVelocity_));
    // Small fast bodies sweep a sphere between steps so they do not pass through thin walls.
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 extent = (hi - lo) * 0.5f;
    const float smallest = std::min(extent.x(), std::min(extent.y(), extent.z()));
    body->setCcdMotionThreshold(smallest);
    body->setCcdSweptSphereRadius(smallest * 0.8f);
  }
  rb.body_ = std::move(body);
  rb.compound_ = std::move(compound);
  rb.partLayers_ = PartLayers(rb.parts_);
  rb.syncedMatrix_ = t.localToWorldMatrix();
  impl_->world.addRigidBody(rb.body_.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  impl_->queries.Insert(*rb.body_, false);
  rb.ApplySettings();
}

void PhysicsWorld::WakeAround(const btCollisionObject& object) {
  // Bodies asleep on something that leaves would otherwise hang in the air.
  struct Waker final : btBroadphaseAabbCallback {
    const btCollisionObject* self;
    bool process(const btBroadphaseProxy* proxy) override {
      auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (o != self && o->getUserIndex() == kBody) o->activate(true);
      return true;
    }
  } waker;
  waker.self = &object;
  btVector3 lo, hi;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
  const btVector3 slop(0.05f, 0.05f, 0.05f);
  impl_->broadphase.aabbTest(lo - slop, hi + slop, waker);
}

// ---- settings ------------------------------------------------------------------------------

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
  gravity_ = gravity;
  impl_->world.setGravity(ToBt(gravity));
  for (Rigidbody* b : impl_->bodies) b->ApplySettings();
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::Tracef("IgnoreLayerCollision: {} and {} are not both layers (0 to 31)", a, b);
    return;
  }
  if (impl_->filter.LayersIgnored(a, b) == ignore) return;
  impl_->filter.IgnoreLayers(a, b, ignore);
  impl_->refreshAllPairs = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return impl_->filter.LayersIgnored(a, b);
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
  if (impl_->filter.PairIgnored(a, b) == ignore) return;
  impl_->filter.IgnorePair(a, b, ignore);
  RefreshPairs(const_cast<Collider&>(a));
  RefreshPairs(const_cast<Collider&>(b));
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
  return impl_->filter.PairIgnored(a, b);
}

void PhysicsWorld::RefreshPairs(Collider& c) {
  if (c.world_ != this) return;
  btCollisionObject* object = c.object_ ? c.object_.get() : nullptr;
  if (!object) {
    Rigidbody* body = c.attached_.get();
    if (!body || !body->body_) return;
    object = body->body_.get();
  }
  // A new broadphase proxy asks the pair filter again about every neighbour.
  impl_->world.refreshBroadphaseProxy(object);
  if (c.object_) impl_->staleBroadphase.Erase(c.worldSlot_);
  object->activate(true);
}

btRigidBody* PhysicsWorld::BulletBodyOf(const Rigidbody& body) { return body.body_.get(); }

// ---- the step ------------------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
  if (!impl_->moves.empty()) SyncPoses(false);
}

void PhysicsWorld::SyncLayers() {
  bool refreshAll = impl_->refreshAllPairs;
  impl_->refreshAllPairs = false;
  for (Collider* c : impl_->ownObjects) {
    const int layer = c->gameObject().layer();
    if (layer == c->layer_) continue;
    c->layer_ = layer;
    if (refreshAll) continue;
    impl_->world.refreshBroadphaseProxy(c->object_.get());
    impl_->staleBroadphase.Erase(c->worldSlot_);  // the new proxy has bounds for its pose now
  }
  for (Rigidbody* b : impl_->bodies) {
    bool changed = false;
    for (const Ref<Collider>& p : b->parts_) {
      if (!p) continue;
      const int layer = p->gameObject().layer();
      changed |= layer != p->layer_;
      p->layer_ = layer;
    }
    if (!changed) continue;
    b->partLayers_ = PartLayers(b->parts_);
    if (!refreshAll) impl_->world.refreshBroadphaseProxy(b->body_.get());
  }
  if (!refreshAll) return;
  impl_->staleBroadphase = SlotSet();
  btCollisionObjectArray& objects = impl_->world.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    impl_->world.refreshBroadphaseProxy(objects[i]);
    objects[i]->activate(true);
  }
}

namespace {

/// Whether a scale read back from a transform differs from the one a shape was built for by
/// more than the rounding a turn leaves in it (a few units in the last place): a turned object
/// keeps its shape, its Bullet object and its sleeping neighbours.
bool ScaleChanged(glm::vec3 now, glm::vec3 built) {
  const glm::vec3 tolerance = 1e-5f * glm::max(glm::abs(now), glm::abs(built));
  return glm::any(glm::greaterThan(glm::abs(now - built), tolerance));
}

}  // namespace

void PhysicsWorld::SyncPoses(bool forStep) {
  btDiscreteDynamicsWorld& world = impl_->world;
  std::vector<Collider*>& own = impl_->ownObjects;
  SlotSet& movedColliders = impl_->movedColliders;
  SlotSet& movedBodies = impl_->movedBodies;
  SlotSet& stale = impl_->staleBroadphase;
  impl_->moves.Drain([&](int key, Transform&) {
    for (Collider* c : impl_->followers[key].colliders) movedColliders.Insert(c->worldSlot_);
    for (Rigidbody* b : impl_->followers[key].bodies) movedBodies.Insert(b->worldSlot_);
  });
  // Static and trigger colliders follow their transforms (rebuilt when their scale changed),
  // in the order of the list: the order Bullet's bounds and the query tree's refits are
  // updated in is part of what makes a run repeat exactly. Before a step, those a query's sync
  // moved earlier get their Bullet bounds too, in the same walk.
  auto next = [&](size_t from) {
    const size_t moved = movedColliders.NextFrom(from);
    return forStep ? std::min(moved, stale.NextFrom(from)) : moved;
  };
  const btVector3 slack(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  for (size_t i = next(0); i != SlotSet::kNone; i = next(i)) {
    Collider& c = *own[i];
    if (!movedColliders.Contains(i)) {
      stale.Erase(i);
      world.updateSingleAabb(c.object_.get());
      continue;
    }
    movedColliders.Erase(i);
    Transform& t = c.transform();
    const glm::mat4& m = t.localToWorldMatrix();
    if (m == c.syncedMatrix_) {
      if (forStep && stale.Contains(i)) {
        stale.Erase(i);
        world.updateSingleAabb(c.object_.get());
      }
      continue;
    }
    if (ScaleChanged(t.lossyScale(), c.builtScale_)) {
      // Rebuilt, it goes to the end of the list (synced) and the last collider takes its
      // place, to be looked at next if it moved too.
      const size_t last = own.size() - 1;
      const bool lastMoved = movedColliders.Contains(last);
      movedColliders.Erase(last);
      Reshape(c);
      if (lastMoved) movedColliders.Insert(i);
      continue;
    }
    c.syncedMatrix_ = m;
    impl_->queries.Unsettle(*c.object_);
    c.object_->setWorldTransform(ToBt(t.TransformPoint(c.center()), t.rotation()));
    // Bullet's bounds for it, as its broadphase keeps them: the shape's box and the contact
    // threshold around it.
    btVector3 lo, hi;
    c.object_->getCollisionShape()->getAabb(c.object_->getWorldTransform(), lo, hi);
    impl_->queries.Moved(*c.object_, lo - slack, hi + slack);
    if (forStep) {
      stale.Erase(i);
      world.updateSingleAabb(c.object_.get());
    } else {
      stale.Insert(i);
    }
  }
  // Kinematic bodies follow theirs; Bullet derives their velocity from the move. A dynamic body
  // whose transform was set by hand is teleported there.
  for (size_t i = movedBodies.NextFrom(0); i != SlotSet::kNone; i = movedBodies.NextFrom(i)) {
    movedBodies.Erase(i);
    Rigidbody* b = impl_->bodies[i];
    Transform& t = b->transform();
    const glm::mat4& m = t.localToWorldMatrix();
    if (m == b->syncedMatrix_) continue;
    b->syncedMatrix_ = m;
    impl_->queries.Moved(*b->body_);
    const btTransform pose = ToBt(t.position(), t.rotation());
    b->body_->setWorldTransform(pose);
    if (!b->isKinematic_) {
      b->body_->setInterpolationWorldTransform(pose);
      b->body_->activate(true);
    }
    world.updateSingleAabb(b->body_.get());
  }
}

void PhysicsWorld::WriteBack() {
  // Parents first, so that a parent's write does not move a child body already written.
  std::vector<std::pair<int, Rigidbody*>> moved;
  for (Rigidbody* b : impl_->bodies) {
    if (b->isKinematic_ || !b->body_->isActive()) continue;
    int depth = 0;
    for (const Transform* t = b->transform().parent(); t; t = t->parent()) ++depth;
    moved.emplace_back(depth, b);
  }
  std::stable_sort(moved.begin(), moved.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  for (auto& [depth, b] : moved) {
    const btTransform& pose = b->body_->getWorldTransform();
    b->transform().SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
  }
  for (auto& [depth, b] : moved) {
    b->syncedMatrix_ = b->transform().localToWorldMatrix();
    impl_->queries.Moved(*b->body_);
  }
}

void PhysicsWorld::FixedStep(float dt) {
  // 1. Push moved transforms and changed layers into Bullet.
  SyncLayers();
  SyncPoses(true);
  // 2. One step of exactly `dt`.
  for (Rigidbody* b : impl_->bodies) b->preStepVelocity_ = ToGlm(b->body_->getLinearVelocity());
  impl_->world.stepSimulation(dt, 0);
  // 3. Dynamic bodies write their poses back.
  WriteBack();
  // 4. Begin and end messages.
  impl_->contacts.Gather(impl_->dispatcher, impl_->filter);
  impl_->contacts.Deliver();
}

// ---- queries -------------------------------------------------------------------------------

namespace {

/// A query's direction as a unit vector and its length cut to the longest ray; false for a
/// direction of no length.
bool Normalise(const RayQuery& q, glm::vec3& dir, float& length) {
  const float len = glm::length(q.direction);
  if (!(len > 1e-12f) || !(q.maxDistance > 0)) return false;
  dir = q.direction / len;
  length = std::min(q.maxDistance, Physics::kMaxRayDistance);
  return true;
}

QueryFilter FilterOf(const PhysicsWorld& w, uint32_t mask, QueryTriggers triggers, const Collider* ignore,
                     const Rigidbody* ignoreBody = nullptr, const Transform* ignoreUnder = nullptr) {
  QueryFilter f;
  f.ignoreBody = ignoreBody;
  f.ignoreUnder = ignoreUnder;
  f.layerMask = mask;
  f.hitTriggers = triggers == QueryTriggers::Collide || (triggers == QueryTriggers::UseGlobal && w.queriesHitTriggers);
  f.ignore = ignore;
  return f;
}

}  // namespace

bool PhysicsWorld::Raycast(const RayQuery& q, RaycastHit& hit) {
  glm::vec3 dir;
  float length;
  if (!Normalise(q, dir, length)) return false;
  SyncTransforms();
  return PhysicsQuery(impl_->queries).Nearest(q.origin, dir, length, FilterOf(*this, q.layerMask, q.triggers, q.ignore, q.ignoreBody, q.ignoreUnder), hit);
}

void PhysicsWorld::RaycastBatch(std::span<const RayQuery> queries, std::span<RaycastHit> hits, std::span<bool> found) {
  SyncTransforms();
  const PhysicsQuery query(impl_->queries);
  for (size_t i = 0; i < queries.size(); ++i) {
    const RayQuery& q = queries[i];
    glm::vec3 dir;
    float length;
    found[i] = Normalise(q, dir, length) &&
               query.Nearest(q.origin, dir, length, FilterOf(*this, q.layerMask, q.triggers, q.ignore, q.ignoreBody, q.ignoreUnder), hits[i]);
  }
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const RayQuery& q) {
  std::vector<RaycastHit> hits;
  glm::vec3 dir;
  float length;
  if (!Normalise(q, dir, length)) return hits;
  SyncTransforms();
  PhysicsQuery(impl_->queries).All(q.origin, dir, length, FilterOf(*this, q.layerMask, q.triggers, q.ignore, q.ignoreBody, q.ignoreUnder), hits);
  return hits;
}

bool PhysicsWorld::SphereCast(const RayQuery& q, float radius, RaycastHit& hit) {
  glm::vec3 dir;
  float length;
  if (!Normalise(q, dir, length) || !(radius > 0)) return false;
  SyncTransforms();
  return PhysicsQuery(impl_->queries)
      .SphereNearest(q.origin, radius, dir, length, FilterOf(*this, q.layerMask, q.triggers, q.ignore, q.ignoreBody, q.ignoreUnder), hit);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, uint32_t layerMask,
                                                   QueryTriggers triggers) {
  std::vector<Collider*> out;
  if (!(radius >= 0)) return out;
  SyncTransforms();
  PhysicsQuery(impl_->queries).Overlap(center, radius, FilterOf(*this, layerMask, triggers, nullptr), out);
  return out;
}

}  // namespace fs
