#include "player/kit/FPSRigidBodyWalker.h"

#include <algorithm>
#include <cmath>

#include "npc/kit/PlayerLink.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "player/InputControl.h"

namespace fs {

void FPSRigidBodyWalker::Awake() {
  body_ = GetComponent<Rigidbody>();
  capsule_ = GetComponent<CapsuleCollider>();
  if (body_) body_->SetFreezeRotation(true);
  if (!InputComponent) InputComponent = GetComponent<InputControl>();
  if (!viewTransform) {
    if (SceneObject* camera = FindWithTag("MainCamera")) viewTransform = camera->transform();
  }
}

void FPSRigidBodyWalker::Update() {
  InputControl* input = InputComponent.get();
  if (!input) return;
  // Input of this frame; the fixed step applies it.
  inputX = input->moveX;
  inputY = input->moveY;
  if (input->jumpPress) jumpQueued_ = true;
  const bool wantCrouch = input->crouchHold;
  if (wantCrouch != crouched && capsule_) {
    // The feet stay where they are: the capsule shrinks toward them.
    crouched = wantCrouch;
    const float height = crouched ? crouchHeight : standingHeight;
    capsule_->SetHeight(height);
    capsule_->SetCenter({0, height * 0.5f, 0});
  }
  sprint = input->sprintHold && canRun && sprintActive && !cancelSprint && !crouched && grounded &&
           inputY > 0.5f && !input->zoomHold;
  const float lean = input->leanLeftHold == input->leanRightHold ? 0.0f : (input->leanRightHold ? 1.0f : -1.0f);
  leanAmt += (lean - leanAmt) * std::min(1.0f, Time::DeltaTime() * 8);
  // The NPCs see the stance through the player's link.
  if (PlayerLink* link = PlayerLink::instance.get()) {
    link->crouched = crouched;
    link->sprintActive = sprint;
    link->leanAmt = leanAmt;
    if (grounded && !wasGrounded_) link->dropTime = Time::time();
  }
  wasGrounded_ = grounded;
  // A kinematic body (the player riding a moving start point) walks by moving its transform,
  // once a frame so that it keeps pace with the deck that carries it; it has no contacts, and
  // the deck lets go of it as it steps past the edge.
  if (body_ && body_->isKinematic()) {
    const glm::vec3 wanted = WantedVelocity();
    transform().Translate(wanted * Time::DeltaTime());
    currentSpeed = glm::length(glm::vec2(wanted.x, wanted.z));
  }
}

glm::vec3 FPSRigidBodyWalker::WantedVelocity() const {
  glm::vec3 forward(0, 0, 1);
  if (viewTransform) forward = viewTransform->forward();
  forward.y = 0;
  forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : glm::vec3(0, 0, 1);
  const glm::vec3 right(forward.z, 0, -forward.x);
  glm::vec2 move(inputX, inputY);
  if (glm::length(move) > 1) move = glm::normalize(move);
  const float speed = crouched ? crouchSpeed : (sprint ? sprintSpeed : walkSpeed);
  return (forward * move.y + right * move.x) * speed;
}

void FPSRigidBodyWalker::FixedUpdate() {
  TestGround();
  Rigidbody* body = body_.get();
  if (!body || body->isKinematic()) return;

  // 1. Wanted horizontal velocity in the view's yaw.
  const glm::vec3 wanted = WantedVelocity();

  // 2. Ease toward it; in the air the body keeps most of its momentum.
  glm::vec3 velocity = body->velocity();
  const float rate = std::min(1.0f, acceleration * Time::FixedDeltaTime() * (grounded ? 1.0f : 0.2f));
  velocity.x += (wanted.x - velocity.x) * rate;
  velocity.z += (wanted.z - velocity.z) * rate;

  // 3. Jump from the ground.
  if (jumpQueued_ && grounded && !crouched) {
    velocity.y = jumpSpeed;
    jumping = true;
  }
  jumpQueued_ = false;
  body->SetVelocity(velocity);
  currentSpeed = glm::length(glm::vec2(velocity.x, velocity.z));
}

void FPSRigidBodyWalker::TestGround() {
  const float height = capsule_ ? capsule_->height() : standingHeight;
  const float radius = capsule_ ? capsule_->radius() : 0.4f;
  const glm::vec3 centre = transform().position() + (capsule_ ? capsule_->center() : glm::vec3(0));
  // Cast from just inside the lower cap so the body's own capsule is not reported.
  const float probeRadius = radius * 0.9f;
  const float start = height * 0.5f - radius;
  RaycastHit hit;
  grounded = false;
  const glm::vec3 origin = centre - glm::vec3(0, std::max(0.0f, start - 0.05f), 0);
  if (Physics::SphereCast(origin, probeRadius, {0, -1, 0}, hit, radius - probeRadius + 0.15f)) {
    grounded = hit.collider.get() != capsule_.get();
  }
  if (grounded && body_ && body_->velocity().y <= 0.01f) jumping = false;
}

float FPSRigidBodyWalker::eyeHeight() const { return (crouched ? crouchHeight : standingHeight) - 0.1f; }

}  // namespace fs
