#pragma once
// What a behaviour is told when its object's collider starts touching another solid collider.
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/Ref.h"

namespace fs {

class Collider;
class Rigidbody;
class SceneObject;

struct ContactPoint {
  /// World position of the contact, metres.
  glm::vec3 point{0};
  /// Unit normal pointing from the other collider toward the receiver's.
  glm::vec3 normal{0};
  /// Signed distance between the surfaces (negative while they overlap), metres.
  float separation = 0;
};

struct Collision {
  /// The other collider, its object and its rigid body (empty for a static collider).
  Ref<Collider> collider;
  Ref<SceneObject> gameObject;
  Ref<Rigidbody> rigidbody;
  /// The receiver's own collider of this pair.
  Ref<Collider> thisCollider;
  std::vector<ContactPoint> contacts;
  /// The other body's velocity minus the receiver's as the step began, metres per second.
  glm::vec3 relativeVelocity{0};
  /// Total impulse the solver applied to the receiver in this step, newton seconds.
  glm::vec3 impulse{0};
};

}  // namespace fs
