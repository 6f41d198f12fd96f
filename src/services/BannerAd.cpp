/*
 * Records the size and position requested for a banner without loading anything, and lets Hide
 * destroy and release an ad the unit holds.
 */
#include "services/BannerAd.h"

#include "platform/runtime/Runtime.h"
#include "platform/services/device/Device.h"

namespace fs {

void BannerAd::ShowBanner(AdSize size, AdPosition position) {
  BannerSize = size;
  BannerPos = position;
}

void BannerAd::ShowAdaptiveBanner(AdPosition position) {
  const Device* device = Runtime::Get().GetSystem<Device>();
  BannerPos = position;
  // Landscape is the fallback when the runtime has no device service.
  BannerSize = AdSize::FullWidthAdaptive(device ? device->orientation() : ScreenOrientation::Landscape);
}

void BannerAd::Hide() {
  AdHideCalled = true;
  AdLoading = false;
  if (AdView) AdView->Destroy();
  AdView.reset();
}

}  // namespace fs
