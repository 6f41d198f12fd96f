/*
 * Drives the ad facade's banners; those already up are hidden before the rectangle is requested,
 * so repeated calls do not pile up.
 */
#include "mission/MissionBanners.h"

#include "services/AdsManagerWrapper.h"

namespace fs {

void ShowMissionDialogueBanner() {
  if (AdsManagerWrapper* ads = AdsManagerWrapper::Instance.get()) {
    ads->HideBannerAds();
    ads->ShowRectBanner(AdSize::MediumRectangle(), AdPosition::BottomLeft);
  }
}

void HideMissionBanners() {
  if (AdsManagerWrapper* ads = AdsManagerWrapper::Instance.get()) ads->HideBannerAds();
}

}  // namespace fs
