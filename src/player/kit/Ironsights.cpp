#include "player/kit/Ironsights.h"

#include <algorithm>
#include <cmath>

#include "platform/time/Time.h"
#include "player/kit/FPSPlayer.h"
#include "player/kit/FPSRigidBodyWalker.h"
#include "player/kit/WeaponBehavior.h"

namespace fs {

void Ironsights::Awake() {
  if (!FPSWalkerComponent) FPSWalkerComponent = GetComponent<FPSRigidBodyWalker>();
  if (!FPSPlayerComponent) FPSPlayerComponent = GetComponent<FPSPlayer>();
}

void Ironsights::Kick() { kick_ = std::min(kick_ + kickBack, kickBack * 3); }

void Ironsights::LateUpdate() {
  const float dt = Time::DeltaTime();
  if (dt <= 0) return;
  const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
  const bool zoomed = FPSPlayerComponent && FPSPlayerComponent->zoomed;

  // 1. Bob: a figure of eight that grows with speed, flattened while aiming.
  const float speed = walker && walker->grounded ? walker->currentSpeed : 0.0f;
  bobPhase_ += speed * bobRate * dt * 6.2831853f;
  const float amount = bobAmount * std::min(speed / 4.0f, 2.0f) * (zoomed ? 0.2f : 1.0f);
  glm::vec3 bob(std::sin(bobPhase_) * amount, std::abs(std::cos(bobPhase_)) * amount, 0);

  // 2. The switch lowers the gun, then it rises back.
  currentSwitch_ += (switchMove - currentSwitch_) * std::min(1.0f, dt * 10);

  // 3. Kick of the shots, recovered smoothly.
  kick_ = std::max(0.0f, kick_ - kickRecovery * kick_ * dt - 0.01f * dt);

  offset_ = bob + glm::vec3(0, currentSwitch_, -kick_);
  if (WeaponBehavior* weapon = WeaponBehaviorComponent.get()) weapon->SetViewOffset(offset_, zoomed);
}

}  // namespace fs
