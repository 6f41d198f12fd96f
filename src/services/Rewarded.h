#pragma once
// The rewarded-video unit: a screen hands it a reward handler, which runs only when the video
// has been watched to its end.
#include <functional>

#include "services/RewardingAdUnit.h"

namespace fs {

class Rewarded : public RewardingAdUnit {
 public:
  Rewarded();

  /// Shows the loaded video with `reward` as its reward handler; when none is loaded, starts a
  /// load (if none is under way) and `reward` is never called.
  void ShowAd(std::function<void()> reward);

 protected:
  void PrepareLoad() override;
  void OnAdLoaded() override;
};

}  // namespace fs
