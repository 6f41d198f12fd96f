#pragma once
// The app-open unit: shows its ad when the application comes back to the foreground (when
// `OnFocus` is set) and when the splash screen hands over to the menu.
#include "platform/event/Event.h"
#include "services/WaterfallAdUnit.h"

namespace fs {

enum class AppState;

class AppOpen : public WaterfallAdUnit {
 public:
  AppOpen();

  /// Whether foreground changes show the ad, and a shown ad is followed by a new load (a
  /// setting).
  bool OnFocus = true;

  /// Shows the held ad, then loads the next one when no load is under way and `OnFocus` is set.
  void ShowAd();

  void Start() override;
  void OnDestroy() override;

 protected:
  void PrepareLoad() override;
  AdRequest Request() const override;

 private:
  void OnAppStateChanged(AppState state);
  Event<AppState>::ListenerId appStateListener_ = 0;
};

}  // namespace fs
