#pragma once
// An ad unit that keeps one full-screen ad loaded by walking its identifiers in order: a failed
// load tries the next identifier; when the last one fails too the unit gives up (idle) until
// something asks for an ad again.
//
// The network answers on its own thread; every answer is brought to the main thread (next
// frame) before it touches the unit.
#include <string>

#include "platform/services/ads/AdTypes.h"
#include "services/AdUnit.h"

namespace fs {

class WaterfallAdUnit : public AdUnit {
 public:
  /// Whether the unit takes part in the facade's preload (a setting).
  bool Active = true;

  /// Loads from `AdUnitID[AdCount]` on, down the waterfall.
  void LoadAd();
  /// True when an ad is loaded and showable; otherwise false, and a load starts when none is
  /// under way.
  bool IsAdAvailable();

 protected:
  /// The unit's trace texts, each followed by `AdCount` where it has one.
  struct Texts {
    const char* loading;
    const char* loaded;  // nullptr: the unit does not trace its loads
    const char* failed;
  };
  WaterfallAdUnit(AdFormat format, Texts texts);

  /// The unit's own part of starting a load, after `AdLoading` is set.
  virtual void PrepareLoad() = 0;
  virtual AdRequest Request() const { return {}; }
  /// The unit's own part of a filled load, after the ad is kept in `AdView`.
  virtual void OnAdLoaded() {}
  /// A shown ad has left the screen (or could not be shown): start over and load again.
  virtual void OnAdClosed();
  /// Attaches closed and show-failed handlers to `AdView` that run `OnAdClosed`.
  void ReloadWhenClosed();

 private:
  void OnLoadAnswer(std::shared_ptr<Ad> ad, const std::string& error);

  AdFormat format_;
  Texts texts_;
};

}  // namespace fs
