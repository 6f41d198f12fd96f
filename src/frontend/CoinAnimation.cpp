/*
 * Flies coin images from a pool toward a target. Awake fills the pool, OnEnable starts a burst,
 * and each launched coin runs its own flight routine, which on arrival schedules the hiding of the
 * whole pool. With no prefab or parent the pool stays empty and launches do nothing.
 */
#include "frontend/CoinAnimation.h"

#include "platform/object/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

namespace fs {

void CoinAnimation::Awake() {
  instance = this;
  listOfPrefabs.clear();
  objectsCount = 0;
  if (!prefab || !parent) return;
  for (int i = 0; i < numOfPrefabsToInstantiate; ++i) {
    SceneObject& coin = Instantiate(prefab, {0, 0, 0}, {1, 0, 0, 0}, &parent->transform());
    coin.transform().SetLocalScale(size);
    RectTransform::Of(coin).anchoredPosition = {0, 0};
    coin.SetActive(false);
    listOfPrefabs.push_back(coin);
  }
}

void CoinAnimation::OnEnable() { AnimateTheCoins(0.07f, 10); }

void CoinAnimation::AnimateTheCoins(float delay, int numberOfCoinsToAnimate) {
  StartRoutine(Burst(delay, numberOfCoinsToAnimate));
}

Routine CoinAnimation::Burst(float delay, int count) {
  for (int i = 0; i < count; ++i) {
    Launch();
    co_await Seconds(delay);
  }
}

void CoinAnimation::Launch() {
  if (listOfPrefabs.empty()) return;
  Ref<SceneObject> coin = listOfPrefabs[static_cast<size_t>(objectsCount)];
  // Wraps from 9 back to 0 with ten copies, and moves on even when the copy taken is gone.
  objectsCount = (objectsCount + 1) % static_cast<int>(listOfPrefabs.size());
  if (!coin) return;
  coin->SetActive(true);
  RectTransform& rect = RectTransform::Of(*coin);
  rect.anchoredPosition = {0, 0};
  StartRoutine(Flight(rect, TargetPosition(), speedToAnimate));
}

glm::vec2 CoinAnimation::TargetPosition() const {
  if (!parent || !Target) return {0, 0};
  const glm::vec2 scale = parent->pixelScale();
  if (scale.x <= 0 || scale.y <= 0) return {0, 0};
  // Screen rectangles are y down; canvas units are y up.
  const glm::vec2 pixels = Target->screenRect().center() - parent->screenRect().center();
  // With a scale of 2, an offset of 100 pixels right and 60 down becomes (50, -30) canvas units.
  return {pixels.x / scale.x, -pixels.y / scale.y};
}

Routine CoinAnimation::Flight(Ref<RectTransform> coin, glm::vec2 target, float speed) {
  float steps = 0;
  float distance = 0;
  do {
    if (!coin) co_return;
    // The step itself grows each frame, which gives the acceleration: at speed 1 and 0.02 s frames
    // the coin moves 0.02, then 0.04, then 0.06 units.
    steps += speed * Time::DeltaTime();
    const glm::vec2 to = target - coin->anchoredPosition;
    const float left = glm::length(to);
    // Landing on the target once the step covers the rest prevents overshoot and avoids dividing
    // by a zero distance.
    coin->anchoredPosition = left <= steps ? target : coin->anchoredPosition + to / left * steps;
    distance = glm::length(target - coin->anchoredPosition);
    co_await NextFrame();
  } while (distance > kArrivalDistance);
  StartRoutine(CleanUp());
}

Routine CoinAnimation::CleanUp() {
  co_await RealSeconds(kCleanUpSeconds);
  for (auto& coin : listOfPrefabs) {
    if (coin) coin->SetActive(false);
  }
}

}  // namespace fs
