/*
 * Requests one identifier at a time: LoadAd sends the request, and OnLoadAnswer keeps the ad or
 * moves AdCount on and calls LoadAd again. A fill leaves AdLoading set; it is cleared in
 * OnAdClosed or when the last identifier fails.
 */
#include "services/WaterfallAdUnit.h"

#include "platform/log/Log.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/services/ads/MainThreadQueue.h"

namespace fs {

WaterfallAdUnit::WaterfallAdUnit(AdFormat format, Texts texts) : format_(format), texts_(texts) {}

void WaterfallAdUnit::LoadAd() {
  AdNetwork* network = Network();
  MainThreadQueue* queue = Queue();
  if (!network || !queue) return;
  // Returns before AdLoading is set, so a later call can try again; without identifiers even index
  // 0 would be out of range.
  if (AdUnitID.empty()) {
    Log::Tracef("ads: the {} unit has no ad-unit identifiers", AdFormatName(format_));
    return;
  }
  if (AdCount < 0 || AdCount >= static_cast<int>(AdUnitID.size())) AdCount = 0;

  AdLoading = true;
  PrepareLoad();
  Log::Tracef("{}{}", texts_.loading, AdCount);
  network->Load(format_, AdUnitID[AdCount], Request(),
                queue->Marshal<std::shared_ptr<Ad>, std::string>(
                    [self = Ref<WaterfallAdUnit>(this)](std::shared_ptr<Ad> ad, std::string error) {
                      if (self) self->OnLoadAnswer(std::move(ad), error);
                    }));
}

void WaterfallAdUnit::OnLoadAnswer(std::shared_ptr<Ad> ad, const std::string& /*error*/) {
  if (ad) {
    if (texts_.loaded) Log::Tracef("{}{}", texts_.loaded, AdCount);
    AdView = std::move(ad);
    OnAdLoaded();
    return;
  }
  // With three identifiers, failures at 0 and 1 move on to 1 and 2; a failure at 2 ends the walk,
  // back at 0 and idle.
  if (AdCount < static_cast<int>(AdUnitID.size()) - 1) {
    ++AdCount;
    LoadAd();
    return;
  }
  Log::Trace(texts_.failed);
  AdCount = 0;
  AdLoading = false;
}

bool WaterfallAdUnit::IsAdAvailable() {
  if (AdView && AdView->CanShowAd()) return true;
  if (!AdLoading) LoadAd();
  return false;
}

void WaterfallAdUnit::OnAdClosed() {
  AdLoading = false;
  // Without this reset the load would begin at the identifier that filled last.
  AdCount = 0;
  LoadAd();
}

void WaterfallAdUnit::ReloadWhenClosed() {
  MainThreadQueue* queue = Queue();
  if (!queue || !AdView) return;
  const Ref<WaterfallAdUnit> self(this);
  AdView->SetOnClosed(queue->Marshal<>([self] {
    if (self) self->OnAdClosed();
  }));
  // A show that fails leaves nothing on screen to close; without starting over here the unit
  // would keep the dead ad, and its "load under way" flag, for good.
  AdView->SetOnShowFailed(queue->Marshal<std::string>([self](std::string error) {
    Log::Tracef("ad could not be shown: {}", error);
    if (self) self->OnAdClosed();
  }));
}

}  // namespace fs
