/*
 * Publishes the player's component through a static reference and measures the body by its capsule
 * in world scale. It also slows time on request. Each request can push the end time later, while a
 * single routine waits for it and restores the scale.
 */
#include "npc/kit/PlayerLink.h"

#include <algorithm>

#include "platform/object/SceneObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/time/Time.h"

namespace fs {

void PlayerLink::Awake() {
  instance = this;
  if (!capsule) capsule = GetComponent<CapsuleCollider>();
}

void PlayerLink::OnDestroy() {
  // A newer player may have taken the place already and must keep it.
  if (instance == this) instance.Reset();
  if (bulletTimeActive() && Time::TimeScale() == bulletTimeSpeed) Time::SetTimeScale(1);
}

float PlayerLink::capsuleHeight() const {
  return capsule ? capsule->height() * capsule->transform().lossyScale().y : 2.0f;
}

float PlayerLink::chestHeight() const {
  const float centre = capsule ? capsule->center().y * capsule->transform().lossyScale().y : 0.0f;
  // A capsule 2 high centred at 1 gives 1 + 0.5 = 1.5.
  return centre + capsuleHeight() * 0.25f;
}

void PlayerLink::BulletTime(float seconds) {
  const bool running = bulletTimeActive();
  bulletUntil_ = std::max(bulletUntil_, Time::UnscaledTime() + seconds);
  // The running routine rereads bulletUntil_ after each wait, so moving the end is enough.
  if (running) return;
  Time::SetTimeScale(bulletTimeSpeed);
  StartRoutine("BulletTime", RunBulletTime());
}

Routine PlayerLink::RunBulletTime() {
  // Real time: the slow motion itself must not stretch its own length.
  while (Time::UnscaledTime() < bulletUntil_) co_await RealSeconds(bulletUntil_ - Time::UnscaledTime());
  bulletUntil_ = 0;
  if (Time::TimeScale() == bulletTimeSpeed) Time::SetTimeScale(1);
}

}  // namespace fs
