#pragma once
// The full-screen overlay of the ad on screen, made of UI widgets on a canvas above every other
// one: a dark backdrop that takes every press meant for the game beneath, the ad's title, its
// countdown, and a close button named "AdClose". The widgets are made when an ad goes on
// screen and removed when it leaves, and only in runs that have a UI.
#include <functional>
#include <optional>

#include "platform/object/Ref.h"
#include "platform/services/ads/AdTypes.h"

namespace fs {

class SceneObject;
class Text;

class AdOverlayView {
 public:
  static constexpr int kSortOrder = 1000;

  /// `onClose` runs (main thread) when the close button is pressed.
  explicit AdOverlayView(std::function<void()> onClose);
  ~AdOverlayView();
  AdOverlayView(const AdOverlayView&) = delete;
  AdOverlayView& operator=(const AdOverlayView&) = delete;

  /// Brings the widgets in line with the ad on screen, or removes them when there is none.
  /// Main thread only.
  void Sync(const std::optional<AdOverlay>& overlay);

 private:
  void Build(const AdOverlay& overlay);

  std::function<void()> onClose_;
  Ref<SceneObject> root_;
  Ref<Text> countdown_;
};

}  // namespace fs
