#include "player/GyroLook.h"

#include "core/GameSettings.h"

namespace fs {

glm::vec2 GyroTurn(glm::vec3 rate, float seconds, const GyroLookSettings& settings) {
  if (!settings.on) return glm::vec2(0);
  const float scale = glm::degrees(seconds * settings.sensitivity);
  // A turn to the left (positive about up) and a tip to the left (positive about the axis
  // toward the player) both turn the view left: yaw to the right is their negative.
  const float yaw = -(rate.y + rate.z) * scale;
  const float pitch = rate.x * scale * (settings.invert ? -1.f : 1.f);
  return {yaw, pitch};
}

GyroLookSettings StoredGyroLookSettings() {
  return {GameSettings::On(Setting::GyroAiming), GameSettings::Get(Setting::GyroSensitivity),
          GameSettings::On(Setting::InvertLook)};
}

}  // namespace fs
