#include "platform/physics/Collider.h"

#include "platform/physics/BulletBridge.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace fs {

Collider::~Collider() {
  // Normally OnDisable has taken it out already; this covers a teardown out of order.
  if (world_) world_->Remove(*this, false);
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->ForgetIgnoredPairs(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return attached_.get(); }

void Collider::SetTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  if (PhysicsWorld* w = world_) {
    // A trigger and a solid collider live in different Bullet objects: leave and join again.
    w->Remove(*this, true);
    w->Add(*this);
  }
}

void Collider::SetCenter(glm::vec3 center) {
  center_ = center;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (world_) world_->Reshape(*this);
}

void Collider::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->Add(*this);
}

void Collider::OnDisable() {
  if (world_) world_->Remove(*this, true);
}

}  // namespace fs
