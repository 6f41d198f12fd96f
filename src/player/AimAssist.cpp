#include "player/AimAssist.h"

#include <algorithm>
#include <cmath>

#include "core/HitLayers.h"
#include "platform/physics/Collider.h"
#include "platform/object/Transform.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Physics.h"
#include "player/kit/WeaponBehavior.h"

namespace fs {
namespace {

// Share of the turn kept over an enemy, by level: low takes a third, high well over half.
constexpr float kKept[] = {1.0f, 0.65f, 0.4f};

}  // namespace

bool EnemyUnderAim(glm::vec3 eye, glm::vec3 forward, float range) {
  RaycastHit hit;
  // The weapons' own mask: what a shot would meet first is what the aim rests on.
  if (!Physics::Raycast(eye, forward, hit, range, WeaponBehavior::kShotMask, QueryTriggers::Ignore)) return false;
  const SceneObject* object = hit.gameObject();
  if (!object) return false;
  const int layer = object->layer();
  return layer == LayerIndex(HitLayer::Npc) || layer == LayerIndex(HitLayer::Zombie);
}

glm::vec2 AimAssistPull(glm::vec3 eye, glm::vec3 forward, int level, InputDevice device, float coneDegrees, float range) {
  if (device == InputDevice::KeyboardMouse || level <= 0 || glm::length(forward) <= 0) return glm::vec2(0);
  const glm::vec3 ahead = glm::normalize(forward);
  const uint32_t enemies = LayerBit(LayerIndex(HitLayer::Npc)) | LayerBit(LayerIndex(HitLayer::Zombie));
  float best = glm::radians(coneDegrees);
  glm::vec3 target{0};
  bool found = false;
  for (Collider* collider : Physics::OverlapSphere(eye, range, enemies, QueryTriggers::Ignore)) {
    const glm::vec3 body = collider->transform().TransformPoint(collider->center());
    const glm::vec3 to = body - eye;
    if (glm::length(to) < 0.01f) continue;
    const float angle = std::acos(std::clamp(glm::dot(glm::normalize(to), ahead), -1.0f, 1.0f));
    if (angle >= best) continue;
    // In sight: the shot's first hit on the way is that very body.
    RaycastHit hit;
    if (!Physics::Raycast(eye, to, hit, glm::length(to) + 1, WeaponBehavior::kShotMask, QueryTriggers::Ignore) ||
        hit.collider.get() != collider) {
      continue;
    }
    best = angle;
    target = glm::normalize(to);
    found = true;
  }
  if (!found) return glm::vec2(0);
  // Yaw about world up, pitch from the horizontal, the look's own angles.
  const auto yawOf = [](glm::vec3 d) { return glm::degrees(std::atan2(d.x, d.z)); };
  const auto pitchOf = [](glm::vec3 d) { return glm::degrees(std::asin(std::clamp(d.y, -1.0f, 1.0f))); };
  float yaw = yawOf(target) - yawOf(ahead);
  if (yaw > 180) yaw -= 360;
  if (yaw < -180) yaw += 360;
  return {yaw, pitchOf(target) - pitchOf(ahead)};
}

float AimAssistTurnScale(glm::vec3 eye, glm::vec3 forward, int level, InputDevice device, float range) {
  if (device == InputDevice::KeyboardMouse || level <= 0) return 1;
  if (level > 2) level = 2;
  return EnemyUnderAim(eye, forward, range) ? kKept[level] : 1.0f;
}

}  // namespace fs
