/*
 * Shows the held ad and at once requests its successor, without waiting for the close.
 */
#include "services/RewardedInterstitial.h"

#include "platform/log/Log.h"
#include "platform/services/ads/AdNetwork.h"

namespace fs {

RewardedInterstitial::RewardedInterstitial()
    : RewardingAdUnit(AdFormat::RewardedInterstitial,
                      {"RewardInterStitial Loading ID Number", nullptr, "RewardInterStitial Failed to Load"}) {}

// The ad just shown is let go here, so a null AdView means there is nothing to show yet.
void RewardedInterstitial::PrepareLoad() { AdView.reset(); }

void RewardedInterstitial::ShowAd(std::function<void()> reward) {
  if (!AdView) {
    if (!AdLoading) LoadAd();
    return;
  }
  AdNetwork* network = Network();
  if (!network) return;
  RewardHandle = std::move(reward);
  Log::Trace("RewardInterStitial Showed");
  AdLoading = false;
  network->Show(AdView, EarnedRewardHandler());
  AdCount = 0;
  LoadAd();
}

}  // namespace fs
