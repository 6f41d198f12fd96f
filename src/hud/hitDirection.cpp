#include "hud/hitDirection.h"

#include <algorithm>
#include <cmath>

#include "platform/object/SceneObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Image.h"

namespace fs {
namespace {

glm::quat LookRotation(glm::vec3 forward) {
  if (glm::dot(forward, forward) < 1e-12f) return {1, 0, 0, 0};
  forward = glm::normalize(forward);
  glm::vec3 up(0, 1, 0);
  if (std::abs(glm::dot(forward, up)) > 0.9999f) up = glm::vec3(0, 0, 1);
  const glm::vec3 right = glm::normalize(glm::cross(up, forward));
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

// The angle between two rotations, in degrees.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
  const float dot = std::abs(glm::dot(a, b));
  if (dot > 0.999999f) return 0;
  return glm::degrees(2.0f * std::acos(std::min(dot, 1.0f)));
}

}  // namespace

void hitDirection::Awake() {
  HitDirectionMarker::Awake();
  instance = this;
}

void hitDirection::OnDestroy() {
  if (instance.get() == this) instance = Ref<hitDirection>();
}

void hitDirection::showHitDirection(Transform& attacker, bool show) {
  if (target) {
    // The marker sits on a flat screen, so the direction is taken in the player's own frame:
    // an attacker straight ahead reads the same whichever way the player faces.
    relativePos = target->InverseTransformDirection(target->position() - attacker.position());
    rotation = LookRotation(relativePos);
    const glm::quat own = transform().localRotation();
    rot = AngleBetween(rotation, own);
    if (glm::dot(own * glm::vec3(1, 0, 0), relativePos) > 0) rot = -rot;
  }
  if (!direction) return;
  direction->transform().SetLocalEulerAngles({0, 0, -rot});
  direction->gameObject().SetActive(show);
}

}  // namespace fs
