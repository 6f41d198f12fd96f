/*
 * Supplies format names for trace lines and the adaptive banner sizes.
 */
#include "platform/services/ads/AdTypes.h"

namespace fs {

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
    case AdFormat::RewardedInterstitial: return "RewardedInterstitial";
    case AdFormat::Banner: return "Banner";
    case AdFormat::AppOpen: return "AppOpen";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

AdSize AdSize::FullWidthAdaptive(ScreenOrientation orientation) {
  if (orientation == ScreenOrientation::Landscape) return {1280, 90, true};
  // An Unknown orientation also gets this size.
  return {720, 50, true};
}

}  // namespace fs
