#pragma once
// The vocabulary of the advertising service: formats, requests, banner sizes and positions.
#include <string>
#include <vector>

#include "platform/services/device/ScreenOrientation.h"

namespace fs {

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, Banner, AppOpen };

/// "Interstitial", "Rewarded" ... for trace lines.
const char* AdFormatName(AdFormat format);

/// What a load asks for. App-open ads are asked for in an orientation; the other formats leave
/// it unknown.
struct AdRequest {
  ScreenOrientation orientation = ScreenOrientation::Unknown;
};

/// Settings sent with every request.
struct RequestConfiguration {
  std::vector<std::string> testDeviceIds;
};

/// Where a banner sits on the screen, in the service's order (0 to 6).
enum class AdPosition { Top = 0, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// A banner's size in density-independent pixels.
struct AdSize {
  int width = 0;
  int height = 0;
  bool adaptive = false;

  /// The standard banner, 320 x 50.
  static AdSize Banner() { return {320, 50, false}; }
  /// The medium rectangle, 300 x 250.
  static AdSize MediumRectangle() { return {300, 250, false}; }
  /// A banner as wide as the screen in `orientation`, on a 1280 x 720 screen: 1280 x 90 in
  /// landscape, 720 x 50 otherwise (the taller strip only where the width leaves room for it).
  static AdSize FullWidthAdaptive(ScreenOrientation orientation);

  friend bool operator==(const AdSize&, const AdSize&) = default;
};

/// What the full-screen overlay shows while an ad is up.
struct AdOverlay {
  AdFormat format = AdFormat::Interstitial;
  std::string unitId;
  double secondsLeft = 0;  // real seconds until the ad has played its length
  bool watched = false;    // it has played its length (a rewarded ad has earned its reward)
};

}  // namespace fs
