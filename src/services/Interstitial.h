#pragma once
// An interstitial unit. Interstitials are kept loaded but never put on screen in this game.
#include "services/WaterfallAdUnit.h"

namespace fs {

class Interstitial : public WaterfallAdUnit {
 public:
  Interstitial();

 protected:
  void PrepareLoad() override;
  void OnAdLoaded() override;
  void OnAdClosed() override;
};

}  // namespace fs
