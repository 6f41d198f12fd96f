#include "platform/kits/vehicle/VehicleCamera.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/object/SceneObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

namespace fs {
namespace {

/// The share of a gap closed in `dt` seconds at `sharpness` per second.
float Blend(float sharpness, float dt) { return 1 - std::exp(-sharpness * dt); }

/// The rigid body the target moves with, if any, so the sphere cast passes through it.
const Rigidbody* BodyOf(const Transform& t) {
  for (const Transform* p = &t; p; p = p->parent()) {
    if (const auto* b = p->gameObject().GetComponent<Rigidbody>()) return b;
  }
  return nullptr;
}

}  // namespace

void VehicleCamera::ToggleView() {
  view = view == VehicleView::Chase ? VehicleView::Cockpit : VehicleView::Chase;
  Snap();
}

void VehicleCamera::Snap() { Place(0, true); }

void VehicleCamera::LateUpdate() { Place(Time::DeltaTime(), !placed_); }

void VehicleCamera::Place(float dt, bool snap) {
  if (!target) return;
  const Transform& t = *target;
  Transform& self = transform();
  if (view == VehicleView::Cockpit) {
    self.SetPositionAndRotation(t.TransformPoint(cockpitOffset), t.rotation());
    placed_ = false;  // the chase view starts afresh from here
    blocked_ = false;
    return;
  }
  // 1. The heading: the vehicle's course on the ground, followed smoothly.
  glm::vec3 course = t.forward();
  course.y = 0;
  if (glm::length(course) > 1e-3f) {
    course = glm::normalize(course);
    heading_ = snap ? course : glm::normalize(glm::mix(heading_, course, Blend(headingSharpness, dt)));
  }
  // 2. Where it would like to be, approached smoothly.
  const glm::vec3 pivot = t.position() + glm::vec3(0, lookHeight, 0);
  const glm::vec3 wanted = t.position() - heading_ * distance + glm::vec3(0, height, 0);
  smoothed_ = snap ? wanted : glm::mix(smoothed_, wanted, Blend(followSharpness, dt));
  placed_ = true;
  // 3. Kept on the near side of anything between the vehicle and that point.
  glm::vec3 at = smoothed_;
  blocked_ = false;
  if (PhysicsWorld* world = PhysicsWorld::Current()) {
    RayQuery q;
    q.origin = pivot;
    q.direction = smoothed_ - pivot;
    q.maxDistance = glm::length(q.direction);
    q.layerMask = obstacleMask;
    q.triggers = QueryTriggers::Ignore;
    q.ignoreBody = BodyOf(t);
    RaycastHit hit;
    if (q.maxDistance > 1e-3f && world->SphereCast(q, clearance, hit)) {
      at = pivot + glm::normalize(q.direction) * hit.distance;
      blocked_ = true;
    }
  }
  const glm::vec3 look = pivot - at;
  const glm::quat facing = glm::length(look) > 1e-3f ? glm::quatLookAtLH(glm::normalize(look), glm::vec3(0, 1, 0))
                                                     : self.rotation();
  self.SetPositionAndRotation(at, facing);
}

}  // namespace fs
