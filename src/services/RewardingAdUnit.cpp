/*
 * Splits a reward in two: the network's callback only raises isRewarded, and Update later runs
 * RewardHandle.
 */
#include "services/RewardingAdUnit.h"

#include "platform/services/ads/MainThreadQueue.h"

namespace fs {

void RewardingAdUnit::Update() {
  if (!isRewarded) return;
  // Cleared first, so one reward runs once.
  isRewarded = false;
  if (RewardHandle) RewardHandle();
}

std::function<void()> RewardingAdUnit::EarnedRewardHandler() {
  MainThreadQueue* queue = Queue();
  if (!queue) return {};
  return queue->Marshal<>([self = Ref<RewardingAdUnit>(this)] {
    if (self) self->isRewarded = true;
  });
}

}  // namespace fs
