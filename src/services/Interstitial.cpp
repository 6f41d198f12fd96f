/*
 * Destroys the held interstitial before a new load and after a close, so that the unit keeps at
 * most one.
 */
#include "services/Interstitial.h"

namespace fs {

Interstitial::Interstitial()
    : WaterfallAdUnit(AdFormat::Interstitial,
                      {"Inter Loading with ID Number", "Inter Loaded with ID Number", "Inter Failed to Load"}) {}

void Interstitial::PrepareLoad() {
  RefreshConsent();
  if (!AdView) return;
  // Cleared before Destroy, so the discarded ad no longer holds the unit's show-failure handler.
  AdView->SetOnShowFailed({});
  AdView->Destroy();
  AdView.reset();
}

void Interstitial::OnAdLoaded() { ReloadWhenClosed(); }

void Interstitial::OnAdClosed() {
  if (AdView) AdView->Destroy();
  AdView.reset();
  WaterfallAdUnit::OnAdClosed();
}

}  // namespace fs
