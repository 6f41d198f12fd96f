#pragma once
// The rewarded-interstitial unit: shown after the countdown panel; the next one is loaded as
// soon as one is shown.
#include <functional>

#include "services/RewardingAdUnit.h"

namespace fs {

class RewardedInterstitial : public RewardingAdUnit {
 public:
  RewardedInterstitial();

  /// Shows the held ad with `reward` as its reward handler and loads the next one; when none is
  /// held, starts a load (if none is under way).
  void ShowAd(std::function<void()> reward);

 protected:
  void PrepareLoad() override;
};

}  // namespace fs
