#include "player/AimAssist.h"

#include "core/HitLayers.h"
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

float AimAssistTurnScale(glm::vec3 eye, glm::vec3 forward, int level, InputDevice device, float range) {
  if (device == InputDevice::KeyboardMouse || level <= 0) return 1;
  if (level > 2) level = 2;
  return EnemyUnderAim(eye, forward, range) ? kKept[level] : 1.0f;
}

}  // namespace fs
