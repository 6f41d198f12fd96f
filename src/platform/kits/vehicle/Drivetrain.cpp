#include "platform/kits/vehicle/Drivetrain.h"

#include <algorithm>
#include <numbers>

namespace fs {

float Drivetrain::TorqueShare(float rpm) const {
  const std::vector<glm::vec2>& curve = setup.torqueCurve;
  if (curve.empty() || setup.redlineRpm <= 0 || rpm >= setup.redlineRpm) return 0;
  const float x = rpm / setup.redlineRpm;
  if (x <= curve.front().x) return curve.front().y;
  for (size_t i = 1; i < curve.size(); ++i) {
    if (x > curve[i].x) continue;
    const glm::vec2 a = curve[i - 1];
    const glm::vec2 b = curve[i];
    return b.x > a.x ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) : b.y;
  }
  return curve.back().y;
}

float Drivetrain::Ratio() const {
  if (gear_ < 0) return setup.reverseRatio * setup.finalDrive;
  if (setup.gearRatios.empty()) return setup.finalDrive;
  const size_t g = std::min(static_cast<size_t>(gear_ - 1), setup.gearRatios.size() - 1);
  return setup.gearRatios[g] * setup.finalDrive;
}

float Drivetrain::Step(float wheelSpin, float throttle, bool reverse, float dt) {
  throttle = std::clamp(throttle, 0.0f, 1.0f);
  const int gears = std::max(1, static_cast<int>(setup.gearRatios.size()));
  // 1. Reverse is chosen, not shifted into.
  if (reverse != (gear_ < 0)) {
    gear_ = reverse ? -1 : 1;
    shiftLeft_ = 0;
  }
  constexpr float kRpmPerRadPerSecond = 60.0f / (2.0f * std::numbers::pi_v<float>);
  const float wheelRpm = std::abs(wheelSpin) * Ratio() * kRpmPerRadPerSecond;
  // 2. Forward gears change by engine speed, one step at a time.
  shiftLeft_ = std::max(0.0f, shiftLeft_ - dt);
  if (gear_ > 0 && shiftLeft_ <= 0) {
    if (wheelRpm > setup.upshiftRpm && gear_ < gears) {
      ++gear_;
      shiftLeft_ = setup.shiftSeconds;
    } else if (wheelRpm < setup.downshiftRpm && gear_ > 1) {
      // Only when the lower gear would not overrev at once.
      const float lower = wheelRpm * setup.gearRatios[gear_ - 2] / setup.gearRatios[gear_ - 1];
      if (lower < setup.upshiftRpm) {
        --gear_;
        shiftLeft_ = setup.shiftSeconds;
      }
    }
  }
  // 3. The engine runs at the wheels' speed through the gear, and revs freely up to the
  // launch speed while the clutch slips.
  const float recomputed = std::abs(wheelSpin) * Ratio() * kRpmPerRadPerSecond;
  rpm_ = std::max({recomputed, setup.idleRpm, setup.idleRpm + (setup.launchRpm - setup.idleRpm) * throttle});
  if (shifting()) return 0;
  const float torque = setup.peakTorque * TorqueShare(rpm_) * throttle * Ratio() * setup.efficiency;
  return gear_ < 0 ? -torque : torque;
}

}  // namespace fs
