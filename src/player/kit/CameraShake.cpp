/*
 * Keeps one trauma value per camera and turns it into a wobble of the drawn view. The static entry
 * points find the shake through `instance`, which `Awake` sets, and do nothing to the view without
 * one; `LateUpdate` wears the trauma off and writes the camera's offsets.
 */
#include "player/kit/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "core/GameSettings.h"
#include "platform/object/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "player/kit/PadRumble.h"

namespace fs {
namespace {

// A smooth wobble in -1..1: two sines at unrelated rates, so it never settles into a pattern.
float Wobble(float t, float rate, float phase) {
  return 0.6f * std::sin(t * rate + phase) + 0.4f * std::sin(t * rate * 2.37f + phase * 1.7f);
}

}  // namespace

void CameraShake::Blast(glm::vec3 centre, float radius) {
  CameraShake* shake = instance.get();
  if (!shake) return;
  const float reach = std::max(kMinReach, radius * kReachPerRadius);
  // A radius of 6 reaches 24 m, so a camera 12 m away gets 0.5. Past the reach the value is
  // negative, which `AddTrauma` counts as zero.
  const float distance = glm::length(shake->transform().position() - centre);
  const float closeness = 1 - distance / reach;
  shake->AddTrauma(closeness);
  pad_rumble::Blast(closeness);
}

void CameraShake::HeavyHit(float amount) {
  // Every hit is felt in the pad's hands; only a heavy one shakes the view.
  pad_rumble::Hit(amount);
  if (CameraShake* shake = instance.get(); shake && amount >= kHeavyHit) shake->AddTrauma(std::min(0.6f, amount / 100));
}

void CameraShake::AddTrauma(float amount) { trauma_ = std::clamp(trauma_ + std::max(0.0f, amount), 0.0f, 1.0f); }

void CameraShake::Awake() {
  camera_ = GetComponent<Camera>();
  instance = this;
}

void CameraShake::OnDestroy() {
  // Clears only its own entry, since another camera's shake may have taken over `instance`.
  if (instance.get() == this) instance = Ref<CameraShake>();
}

void CameraShake::OnDisable() {
  trauma_ = 0;
  if (Camera* camera = camera_.get()) camera->shakeAngles = camera->shakeOffset = glm::vec3(0);
}

void CameraShake::LateUpdate() {
  Camera* camera = camera_.get();
  if (!camera) return;
  trauma_ = std::max(0.0f, trauma_ - recovery * Time::DeltaTime());
  // Squaring makes small shakes fade softly: trauma 0.5 gives a quarter of the full swing, at most
  // 1.25 degrees of pitch at setting 1.
  const float amount = trauma_ * trauma_ * GameSettings::Get(Setting::CameraShake);
  if (amount <= 0) {
    camera->shakeAngles = camera->shakeOffset = glm::vec3(0);
    return;
  }
  const float t = static_cast<float>(Time::time());
  camera->shakeAngles = maxAngle * amount * glm::vec3(Wobble(t, 31, 0), Wobble(t, 27, 2.1f), 0.5f * Wobble(t, 23, 4.2f));
  camera->shakeOffset = maxShift * amount * glm::vec3(Wobble(t, 29, 1.3f), Wobble(t, 33, 3.7f), 0);
}

}  // namespace fs
