/*
 * Shows an app-open ad when the application returns to the foreground, then starts loading the
 * next one. Start subscribes to the device's state changes only when OnFocus is set, and OnDestroy
 * removes that subscription.
 */
#include "services/AppOpen.h"

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/services/device/Device.h"

namespace fs {

AppOpen::AppOpen()
    : WaterfallAdUnit(AdFormat::AppOpen, {"Open Ad Loading ID Number", "Open Ad Loaded ID Number", "App Open Failed to Load"}) {}

void AppOpen::Start() {
  if (!OnFocus) return;
  Device* device = Runtime::Get().GetSystem<Device>();
  if (!device) {
    Log::Trace("ads: no device service, app-open ads do not follow the foreground");
    return;
  }
  appStateListener_ = device->appStateChanged.AddListener([self = Ref<AppOpen>(this)](AppState state) {
    if (self) self->OnAppStateChanged(state);
  });
}

void AppOpen::OnDestroy() {
  // An id of 0 means that Start never subscribed, because OnFocus was off or there was no device
  // service.
  if (!appStateListener_) return;
  if (Device* device = Runtime::Get().GetSystem<Device>()) device->appStateChanged.RemoveListener(appStateListener_);
}

void AppOpen::OnAppStateChanged(AppState state) {
  Log::Tracef("App State changed to {}", AppStateName(state));
  if (state == AppState::Foreground) ShowAd();
}

void AppOpen::PrepareLoad() { AdView.reset(); }

AdRequest AppOpen::Request() const { return {ScreenOrientation::Landscape}; }

void AppOpen::ShowAd() {
  if (AdView) {
    AdNetwork* network = Network();
    if (!network) return;
    Log::Trace("Open Ad Showed");
    // AdLoading also covers a held ad, so it is cleared here to let the check below start the next
    // load.
    AdLoading = false;
    network->Show(AdView);
  }
  if (!AdLoading && OnFocus) {
    // The new load begins again at the first identifier of the waterfall.
    AdCount = 0;
    LoadAd();
  }
}

}  // namespace fs
