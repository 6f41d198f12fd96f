#include "platform/kits/vehicle/AiDriver.h"

#include <algorithm>
#include <cmath>

#include "platform/kits/vehicle/CarController.h"
#include "platform/object/SceneObject.h"

namespace fs {
namespace {

/// Metres between the points compared when looking for the nearest point of the path.
constexpr float kSearchStep = 0.5f;

float Flat(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

void AiDriver::Start() {
  car_ = Ref<CarController>(gameObject().GetComponent<CarController>());
  if (path && !following_) Follow(path);
}

void AiDriver::Follow(Ref<WaypointPath> newPath) {
  path = newPath;
  following_ = false;
  arrived_ = false;
  if (!path || !car_) return;
  curve_ = path->BuildCurve();
  progress_ = 0;
  Track(car_->transform().position(), curve_.length());
  following_ = true;
}

void AiDriver::Track(glm::vec3 position, float window) {
  const float length = curve_.length();
  const float from = std::max(0.0f, progress_ - window * 0.25f);
  const float to = std::min(length, progress_ + window);
  float best = progress_;
  float nearest = Flat(curve_.PointAt(progress_), position);
  for (float d = from; d <= to; d += kSearchStep) {
    const float gap = Flat(curve_.PointAt(d), position);
    if (gap < nearest) {
      nearest = gap;
      best = d;
    }
  }
  // Refine between the samples either side of the best one.
  for (float step = kSearchStep * 0.5f; step > 0.05f; step *= 0.5f) {
    for (const float d : {best - step, best + step}) {
      const float c = std::clamp(d, 0.0f, length);
      const float gap = Flat(curve_.PointAt(c), position);
      if (gap < nearest) {
        nearest = gap;
        best = c;
      }
    }
  }
  progress_ = best;
  // Round a circuit, the last point comes before the first again.
  if (curve_.closed() && length > 0 && progress_ >= length - kSearchStep) progress_ -= length;
  progress_ = std::max(progress_, 0.0f);
}

float AiDriver::AllowedSpeed(const CarController& car) const {
  const float length = curve_.length();
  float allowed = speed;
  // Bends ahead, within the distance it needs to slow for them: the tightest bend sets the
  // speed its grip holds (v^2 = share of grip * g * radius), less what braking can shed.
  const float horizon = std::max(10.0f, speed * speed / (2 * stopping) + 5);
  const float grip = car.suspension.grip * cornering * 9.81f;
  for (float d = 0; d <= horizon; d += 4) {
    float at = progress_ + d;
    if (curve_.closed()) at = std::fmod(at, length);
    else if (at > length - 4) break;
    const glm::vec3 a = curve_.DirectionAt(at, 1);
    const glm::vec3 b = curve_.DirectionAt(curve_.closed() ? std::fmod(at + 4, length) : at + 4, 1);
    const float turn = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    if (turn < 1e-3f) continue;
    const float bend = std::sqrt(grip * 4 / turn);
    allowed = std::min(allowed, std::sqrt(bend * bend + 2 * stopping * d));
  }
  // The end of an open path: stop on it.
  if (!curve_.closed()) allowed = std::min(allowed, std::sqrt(2 * stopping * std::max(0.0f, length - progress_)));
  return allowed;
}

void AiDriver::FixedUpdate() {
  if (!car_ || !following_) return;
  CarController& car = *car_;
  const Transform& t = car.transform();
  const float v = car.forwardSpeed();
  Track(t.position(), std::max(10.0f, std::abs(v)));
  const float length = curve_.length();

  // 1. At the end of an open path: stopped, handbrake on, said once.
  if (!curve_.closed() && (arrived_ || (length - progress_ < 1.0f && std::abs(v) < 0.5f))) {
    car.input = VehicleInput{.handbrake = 1};
    if (!arrived_) {
      arrived_ = true;
      pathEnded.Invoke();
    }
    return;
  }

  // 2. Steer toward the point ahead (pure pursuit: the arc through it sets the wheel angle).
  const float ahead = std::max(lookAhead, std::abs(v) * lookAheadSeconds);
  float target = progress_ + ahead;
  if (curve_.closed()) target = std::fmod(target, length);
  glm::vec3 aim = curve_.PointAt(target);
  if (!curve_.closed() && progress_ + ahead > length) {
    aim = curve_.PointAt(length) + curve_.DirectionAt(length, 1) * (progress_ + ahead - length);
  }
  const glm::vec3 local = glm::inverse(t.rotation()) * (aim - t.position());
  const float alpha = std::atan2(local.x, local.z);
  const float wheel = glm::degrees(std::atan(2 * car.wheelbase() * std::sin(alpha) / ahead));
  const float lock = std::max(1.0f, car.SteerLockAt(v));

  // 3. Pedals toward the speed the path allows; it never brakes at a stand (that reverses).
  const float error = AllowedSpeed(car) - v;
  VehicleInput in;
  in.steer = std::clamp(wheel / lock, -1.0f, 1.0f);
  in.throttle = std::clamp(error * 0.5f, 0.0f, 1.0f);
  if (error < -0.5f && v > 0.5f) in.brake = std::clamp(-error * 0.3f, 0.0f, 1.0f);
  car.input = in;
}

}  // namespace fs
