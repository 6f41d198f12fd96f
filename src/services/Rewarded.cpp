/*
 * Shows a loaded video and hooks a newly loaded one so that closing it starts the next load.
 */
#include "services/Rewarded.h"

#include "platform/log/Log.h"
#include "platform/services/ads/AdNetwork.h"

namespace fs {

Rewarded::Rewarded()
    : RewardingAdUnit(AdFormat::Rewarded,
                      {"Rewarded Loading with ID Number", "Rewarded Loaded with ID Number", "Rewarded Failed to Load"}) {}

void Rewarded::PrepareLoad() {
  RefreshConsent();
  if (AdView) AdView->SetOnShowFailed({});
}

void Rewarded::OnAdLoaded() { ReloadWhenClosed(); }

void Rewarded::ShowAd(std::function<void()> reward) {
  // Drops a reward that was earned earlier but not delivered, which would otherwise run this
  // show's handler.
  isRewarded = false;
  Log::Trace("Rewarded Show Called");
  if (!IsAdAvailable()) return;
  AdNetwork* network = Network();
  if (!network) return;
  RewardHandle = std::move(reward);
  network->Show(AdView, EarnedRewardHandler());
}

}  // namespace fs
