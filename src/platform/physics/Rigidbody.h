#pragma once
// A rigid body: makes the solid colliders on its object and on descendants (that have no body
// of their own) move as one under forces, gravity and contacts.
//
// A dynamic body writes its pose back to the transform after each physics step; setting the
// transform of a dynamic body teleports it. A kinematic body follows its transform instead and
// pushes dynamic bodies out of its way. Units: mass in kilograms, velocities in metres per
// second and radians per second, forces in newtons, torques in newton metres.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/object/Behaviour.h"

class btRigidBody;
class btCompoundShape;

namespace fs {

class Collider;
class PhysicsWorld;

enum class ForceMode {
  Force,           ///< newtons, applied over the next step (mass matters)
  Acceleration,    ///< metres per second squared over the next step (mass ignored)
  Impulse,         ///< newton seconds, at once (mass matters)
  VelocityChange,  ///< metres per second, at once (mass ignored)
};

/// Axes a body may not move along or turn about; combine with `|`.
enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
  FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(uint32_t(a) | uint32_t(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints bits) {
  return (uint32_t(set) & uint32_t(bits)) != 0;
}

class Rigidbody final : public Behaviour {
 public:
  explicit Rigidbody(float mass = 1.0f);
  ~Rigidbody() override;

  /// Kilograms; values below 1e-4 are raised to it.
  float mass() const { return mass_; }
  void SetMass(float kilograms);
  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  /// True while every rotation axis is frozen.
  bool freezeRotation() const {
    constexpr auto all = uint32_t(RigidbodyConstraints::FreezeRotation);
    return (uint32_t(constraints_) & all) == all;
  }
  void SetFreezeRotation(bool freeze);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);
  /// Linear drag per second: the velocity shrinks by the factor e^(-drag) each second.
  float drag() const { return drag_; }
  void SetDrag(float drag);
  /// Angular drag per second, as `drag` for the spin.
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);

  /// Metres per second, world space.
  glm::vec3 velocity() const;
  void SetVelocity(glm::vec3 metresPerSecond);
  /// Radians per second about each world axis.
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(glm::vec3 radiansPerSecond);
  /// The body's origin in world space (the pose it writes to its transform).
  glm::vec3 position() const;
  glm::quat rotation() const;

  /// Pushes the body through its centre; see `ForceMode` for the units of `force`.
  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  /// Pushes at a world point, which also turns the body.
  void AddForceAtPosition(glm::vec3 force, glm::vec3 worldPoint, ForceMode mode = ForceMode::Force);
  /// Turns about world axes; `torque` is in newton metres (or as `ForceMode` says).
  void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
  /// Turns about the body's own axes.
  void AddRelativeTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
  /// Moves the body to a world position (a kinematic body sweeps dynamic ones along on the next
  /// step; a dynamic body is placed there).
  void MovePosition(glm::vec3 position);
  void MoveRotation(glm::quat rotation);

  bool IsSleeping() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend struct PairFilterCallback;
  friend struct FilteringDispatcher;
  friend class ContactTracker;
  /// Pushes the settings above into the Bullet body.
  void ApplySettings();

  float mass_;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  glm::vec3 pendingVelocity_{0};
  glm::vec3 pendingAngularVelocity_{0};
  glm::vec3 preStepVelocity_{0};  // before the last step's contacts changed it
  glm::vec3 pendingForce_{0};   // forces asked for before the body joined the world
  glm::vec3 pendingTorque_{0};

  // Owned by the physics world while the body is in it.
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btRigidBody> body_;
  std::unique_ptr<btCompoundShape> compound_;
  std::vector<Ref<Collider>> parts_;  // the compound's children, in order
  uint32_t partLayers_ = 0;           // the layers of the parts, as a mask
  glm::mat4 syncedMatrix_{0};         // world matrix last written by or pushed to Bullet
  size_t worldSlot_ = 0;
};

}  // namespace fs
