#pragma once
// Gyro aiming: the pad (or the phone) in the player's hands turned like a camera. The view
// turns by the gyroscope's rate times the frame's time times the gyro sensitivity, so at 1 the
// view turns as far as the hands did; yaw follows the pad's turn about its up axis and its tip
// to the side (players hold a pad either way), pitch its tip up or down.
#include <glm/glm.hpp>

namespace fs {

struct GyroLookSettings {
  bool on = false;
  /// Degrees of view per degree the pad turns.
  float sensitivity = 1;
  /// Tipping the pad up looks down.
  bool invert = false;
};

/// This frame's turn of the view, degrees: x yaw to the right, y pitch up. `rate` is
/// Input::gyroRate (radians a second, the pad's axes), `seconds` the frame's real time.
glm::vec2 GyroTurn(glm::vec3 rate, float seconds, const GyroLookSettings& settings);

/// The player's stored settings (GyroAiming, GyroSensitivity, InvertLook).
GyroLookSettings StoredGyroLookSettings();

}  // namespace fs
