/*
 * Keeps a body's settings and turns requests for motion into calls on its Bullet body. Mass, drag,
 * constraints and the like stay in fields, so they can be set at any time, and ApplySettings
 * copies them across whenever `body_` exists. Before that, velocities and forces gather in the
 * pending members. A change of mass or kind goes through the world's Rebuild instead. Velocities,
 * forces and torques are ignored on a kinematic body, which is moved through its transform.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/object/SceneObject.h"
#include "platform/physics/BulletBridge.h"
#include "platform/physics/PhysicsWorld.h"

namespace fs {
namespace {

using bullet::ToBt;
using bullet::ToGlm;

// Keeps the mass above zero: AddForce divides by it, and Bullet takes a mass of zero to mean a
// static body.
constexpr float kMinMass = 1e-4f;

/// Bullet's damping keeps (1 - d)^t of the velocity after t seconds; drag keeps e^(-drag t).
float DampingOf(float drag) { return std::clamp(1.0f - std::exp(-std::max(drag, 0.0f)), 0.0f, 1.0f); }

// Bullet multiplies motion by these factors axis by axis, so a frozen axis gets 0: FreezePositionY
// alone gives (1, 0, 1).
glm::vec3 Axes(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
  return {HasAny(c, x) ? 0.0f : 1.0f, HasAny(c, y) ? 0.0f : 1.0f, HasAny(c, z) ? 0.0f : 1.0f};
}

}  // namespace

Rigidbody::Rigidbody(float mass) : mass_(std::max(mass, kMinMass)) {}

Rigidbody::~Rigidbody() {
  if (world_) world_->Remove(*this);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->Add(*this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->Remove(*this);
}

void Rigidbody::SetMass(float kilograms) {
  mass_ = std::max(kilograms, kMinMass);
  if (world_) world_->Rebuild(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
  // Setting the same kind again must not cost a rebuild, which replaces the Bullet body.
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  if (world_) world_->Rebuild(*this);
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  ApplySettings();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  const auto rotation = uint32_t(RigidbodyConstraints::FreezeRotation);
  // Only the three rotation bits change, so frozen positions survive: FreezePositionX (2) becomes
  // 2 | 112 = 114, and unfreezing returns it to 2. Unfreezing also clears axes that were frozen
  // one by one.
  SetConstraints(RigidbodyConstraints(freeze ? uint32_t(constraints_) | rotation : uint32_t(constraints_) & ~rotation));
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  ApplySettings();
}

void Rigidbody::SetDrag(float drag) {
  drag_ = drag;
  ApplySettings();
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  ApplySettings();
}

void Rigidbody::ApplySettings() {
  if (!body_) return;
  using C = RigidbodyConstraints;
  body_->setDamping(DampingOf(drag_), DampingOf(angularDrag_));
  body_->setLinearFactor(ToBt(Axes(constraints_, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ)));
  body_->setAngularFactor(ToBt(Axes(constraints_, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ)));
  // With this flag Bullet leaves the body out when it hands the world's gravity to bodies. The
  // flag does not clear gravity the body already holds, hence the explicit setGravity below.
  body_->setFlags(useGravity_ ? body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                              : body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body_->setGravity(useGravity_ && !isKinematic_ ? ToBt(world_->gravity()) : btVector3(0, 0, 0));
  // Comes after the factors are set, because Bullet scales a force by them as it is applied. The
  // pending values are then zeroed so that the next setter call does not apply them again.
  if (pendingForce_ != glm::vec3(0) || pendingTorque_ != glm::vec3(0)) {
    body_->applyCentralForce(ToBt(pendingForce_));
    body_->applyTorque(ToBt(pendingTorque_));
    pendingForce_ = pendingTorque_ = glm::vec3(0);
  }
  body_->activate(true);
}

glm::vec3 Rigidbody::velocity() const { return body_ ? ToGlm(body_->getLinearVelocity()) : pendingVelocity_; }

void Rigidbody::SetVelocity(glm::vec3 v) {
  if (isKinematic_) return;
  if (!body_) {
    pendingVelocity_ = v;
    return;
  }
  body_->setLinearVelocity(ToBt(v));
  body_->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
  return body_ ? ToGlm(body_->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(glm::vec3 w) {
  if (isKinematic_) return;
  if (!body_) {
    pendingAngularVelocity_ = w;
    return;
  }
  body_->setAngularVelocity(ToBt(w));
  body_->activate(true);
}

glm::vec3 Rigidbody::position() const {
  // Bullet's pose, so a position just given to MovePosition shows here only after the transforms
  // are synced.
  return body_ ? ToGlm(body_->getWorldTransform().getOrigin()) : transform().position();
}

glm::quat Rigidbody::rotation() const {
  return body_ ? ToGlm(body_->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
  // Forces do not move kinematic bodies.
  if (isKinematic_) return;
  switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration: {
      // Bullet divides by mass when it steps, so an acceleration is multiplied by it first: 10
      // m/s² on 2 kg becomes 20 N.
      const glm::vec3 f = mode == ForceMode::Force ? force : force * mass_;
      if (!body_) {
        pendingForce_ += f;
        return;
      }
      body_->applyCentralForce(ToBt(f));
      break;
    }
    case ForceMode::Impulse:
    case ForceMode::VelocityChange: {
      // An impulse of 10 N s on 2 kg changes the velocity by 5 m/s.
      const glm::vec3 dv = mode == ForceMode::Impulse ? force / mass_ : force;
      if (!body_) {
        pendingVelocity_ += dv;
        return;
      }
      // Setting a velocity bypasses the linear factor, so it is applied here to keep frozen axes
      // still.
      body_->setLinearVelocity(body_->getLinearVelocity() + ToBt(dv) * body_->getLinearFactor());
      break;
    }
  }
  body_->activate(true);
}

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 worldPoint, ForceMode mode) {
  if (isKinematic_) return;
  if (!body_) {
    AddForce(force, mode);  // turning needs the body's inertia; before it exists, push only
    return;
  }
  const btVector3 arm = ToBt(worldPoint) - body_->getCenterOfMassPosition();
  AddForce(force, mode);
  // Torque is arm × force: an arm of (1, 0, 0) and a force of (0, 0, -10) give (0, 10, 0).
  AddTorque(glm::cross(ToGlm(arm), force), mode);
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
  if (isKinematic_) return;
  if (!body_) {
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) pendingTorque_ += torque;
    return;
  }
  switch (mode) {
    case ForceMode::Force: body_->applyTorque(ToBt(torque)); break;
    case ForceMode::Acceleration: {
      // Scale by the inertia so that every body turns alike.
      const btVector3 inv = body_->getInvInertiaDiagLocal();
      // A vector times the basis is turned by its transpose, from world to body axes, where the
      // inertia is diagonal.
      const btVector3 local = ToBt(torque) * body_->getWorldTransform().getBasis();
      // An inverse inertia of 0.5 turns 3 rad/s² into a torque of 6. An inverse of zero marks an
      // axis that cannot turn, and gets no torque instead of a division by zero.
      btVector3 scaled(inv.x() > 0 ? local.x() / inv.x() : 0, inv.y() > 0 ? local.y() / inv.y() : 0,
                       inv.z() > 0 ? local.z() / inv.z() : 0);
      body_->applyTorque(body_->getWorldTransform().getBasis() * scaled);
      break;
    }
    case ForceMode::Impulse: body_->applyTorqueImpulse(ToBt(torque)); break;
    case ForceMode::VelocityChange:
      body_->setAngularVelocity(body_->getAngularVelocity() + ToBt(torque) * body_->getAngularFactor());
      break;
  }
  body_->activate(true);
}

void Rigidbody::AddRelativeTorque(glm::vec3 torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::MovePosition(glm::vec3 p) { transform().SetPosition(p); }

void Rigidbody::MoveRotation(glm::quat r) { transform().SetRotation(r); }

// False outside a world and for kinematic bodies, even if Bullet has deactivated them.
bool Rigidbody::IsSleeping() const { return body_ && !isKinematic_ && !body_->isActive(); }

void Rigidbody::WakeUp() {
  if (body_) body_->activate(true);
}

}  // namespace fs
