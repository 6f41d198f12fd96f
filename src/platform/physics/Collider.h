#pragma once
// The base of every collision shape attached to a scene object.
//
// A collider takes part in the physics world while it is enabled on an active object (it joins
// in `OnEnable` and leaves in `OnDisable`, which also runs when it is destroyed). A solid
// collider under a `Rigidbody` (on the same object or an ancestor) moves with that body; any
// other collider is static and follows its transform, synced before each step and each query.
// A trigger reports overlaps (`OnTriggerEnter/Exit`) and never pushes anything.
//
// Sizes are in metres in the object's local space and scale with the transform's lossy scale.
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "platform/object/Behaviour.h"

class btCollisionShape;
class btCollisionObject;

namespace fs {

class PhysicsWorld;
class Rigidbody;

class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  /// Offset of the shape from the object's origin, in local metres.
  glm::vec3 center() const { return center_; }
  void SetCenter(glm::vec3 center);

  /// The rigid body this collider moves with, or nullptr for a static collider (a trigger keeps
  /// its body here too, for the messages and hits that name it).
  Rigidbody* attachedRigidbody() const;
  /// True while the collider is part of the physics world.
  bool isInWorld() const { return world_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// Builds the Bullet shape for the given lossy scale, centred on the shape's own origin.
  virtual std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) const = 0;
  /// Subclasses call this when a size changes so the world rebuilds the shape.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend struct PairFilterCallback;
  friend struct FilteringDispatcher;
  bool isTrigger_ = false;
  glm::vec3 center_{0};

  // Owned by the physics world while the collider is in it.
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;  // own Bullet object (static or trigger)
  Ref<Rigidbody> attached_;
  glm::mat4 syncedMatrix_{0};  // world matrix last pushed to Bullet
  glm::vec3 builtScale_{1};
  int layer_ = 0;              // layer last seen by the broadphase filter
  size_t worldSlot_ = 0;       // index in the world's list of own-object colliders
};

}  // namespace fs
