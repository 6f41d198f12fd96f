#pragma once
// A banner unit. Banners are never put on screen in this game: the unit records the size and
// position the screens ask for, and hiding releases whatever it holds.
#include "platform/services/ads/AdTypes.h"
#include "services/AdUnit.h"

namespace fs {

class BannerAd : public AdUnit {
 public:
  AdSize BannerSize = AdSize::Banner();
  AdPosition BannerPos = AdPosition::Top;
  bool AdHideCalled = false;

  /// Records the size and position asked for.
  void ShowBanner(AdSize size, AdPosition position);
  /// Records `position` and a size as wide as the screen in its current orientation.
  void ShowAdaptiveBanner(AdPosition position);
  /// Marks the banner hidden, ends any load and destroys its ad.
  void Hide();
};

}  // namespace fs
