#pragma once
// The body mover of the first-person kit: moves the player's capsule on its rigid body by the
// input's movement — walking, sprinting, crouching, jumping and leaning — and tests whether it
// stands on the ground by a short sphere cast below the capsule.
//
// Speeds are in metres per second, heights in metres. The body's origin is at its feet, its
// capsule standing on them. The walking direction follows the yaw of the view
// (`viewTransform`).
#include <glm/glm.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class CapsuleCollider;
class InputControl;
class Rigidbody;
class Transform;

class FPSRigidBodyWalker : public Behaviour {
 public:
  Ref<InputControl> InputComponent;
  /// The view whose yaw gives "forward"; the main camera when not set.
  Ref<Transform> viewTransform;

  float walkSpeed = 4.0f;
  float sprintSpeed = 7.0f;
  float crouchSpeed = 2.0f;
  /// Upward speed a jump starts with.
  float jumpSpeed = 4.5f;
  /// How fast the horizontal velocity reaches the wanted one, per second.
  float acceleration = 12.0f;
  /// Capsule height standing and crouched.
  float standingHeight = 1.8f;
  float crouchHeight = 1.0f;
  /// Sideways shift of the view when leaning fully, metres.
  float leanDistance = 0.4f;

  // ---- flags the weapons and the input read and write --------------------------------------
  /// Sprinting is allowed (the fire and zoom buttons set it again).
  bool canRun = true;
  bool sprintActive = true;
  bool cancelSprint = false;
  /// The body sprints this frame.
  bool sprint = false;
  bool grounded = false;
  bool crouched = false;
  bool jumping = false;
  /// The weapon is put away (climbing, swimming); no weapon switch is allowed.
  bool hideWeapon = false;
  /// Moving while prone.
  bool proneMove = false;
  /// The body carries an object in its hands.
  bool holdingObject = false;
  /// Forward input of this frame, -1..1 (positive forward).
  float inputY = 0;
  float inputX = 0;
  /// Lean of the view, -1 (left) .. +1 (right).
  float leanAmt = 0;
  /// Horizontal speed of this frame.
  float currentSpeed = 0;

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;

  /// Eye height above the feet for the current stance.
  float eyeHeight() const;

 private:
  void TestGround();
  /// The horizontal velocity the move input asks for, in the view's yaw, metres per second.
  glm::vec3 WantedVelocity() const;

  Ref<Rigidbody> body_;
  Ref<CapsuleCollider> capsule_;
  bool jumpQueued_ = false;
  bool wasGrounded_ = true;
};

}  // namespace fs
