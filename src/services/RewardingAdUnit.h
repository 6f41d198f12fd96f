#pragma once
// A waterfall unit whose ads carry a reward: the reward handler given with the show runs once,
// on the main thread, in the frame after the service reports the reward earned.
#include <functional>

#include "services/WaterfallAdUnit.h"

namespace fs {

class RewardingAdUnit : public WaterfallAdUnit {
 public:
  /// The reward handler of the ad being shown.
  std::function<void()> RewardHandle;
  /// The reward was earned and has not been delivered yet.
  bool isRewarded = false;

  /// Delivers an earned reward.
  void Update() override;

 protected:
  using WaterfallAdUnit::WaterfallAdUnit;
  /// The earned-reward handler to show an ad with: it only sets `isRewarded`, on the main
  /// thread.
  std::function<void()> EarnedRewardHandler();
};

}  // namespace fs
