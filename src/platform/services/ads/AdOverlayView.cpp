/*
 * Draws the ad on screen from a snapshot the network passes to Sync after each step. Sync builds
 * the widgets when an ad appears, refreshes the countdown while it is up and destroys the widgets
 * when the snapshot is empty. The close button merely calls onClose_; the widgets go at a later
 * Sync.
 */
#include "platform/services/ads/AdOverlayView.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/runtime/Runtime.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"

namespace fs {
namespace {

const glm::vec4 kBackdrop{0.04f, 0.04f, 0.06f, 0.97f};
const glm::vec4 kTitle{1, 1, 1, 1};
const glm::vec4 kCountdown{0.95f, 0.75f, 0.2f, 1};

bool Rewarding(AdFormat format) {
  return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

std::string CountdownText(const AdOverlay& overlay) {
  if (overlay.watched) return Rewarding(overlay.format) ? "Reward earned" : "";
  // Rounds up so that the count reaches 0 only at the end: 4.2 s left shows 5. The small
  // subtraction keeps rounding noise such as 5.0000001 from showing 6.
  const int seconds = static_cast<int>(std::ceil(overlay.secondsLeft - 1e-6));
  return Rewarding(overlay.format) ? fmt::format("Reward in {}", seconds) : fmt::format("{}", seconds);
}

}  // namespace

AdOverlayView::AdOverlayView(std::function<void()> onClose) : onClose_(std::move(onClose)) {}

AdOverlayView::~AdOverlayView() {
  // Widgets are destroyed through the runtime's objects, so nothing is done when the runtime has
  // already gone.
  if (Runtime::Exists() && root_) Destroy(*root_);
}

void AdOverlayView::Sync(const std::optional<AdOverlay>& overlay) {
  if (!overlay) {
    if (root_) Destroy(*root_);
    // Emptying the reference is what lets the next ad build its widgets.
    root_.Reset();
    return;
  }
  if (!root_) Build(*overlay);
  if (countdown_) countdown_->text = CountdownText(*overlay);
}

void AdOverlayView::Build(const AdOverlay& overlay) {
  // Without a UI both references stay empty, so Sync finds no countdown to update and does nothing
  // visible.
  if (!Runtime::Get().GetSystem<UiSystem>()) return;
  Canvas& canvas = CreateCanvas("AdOverlay", kSortOrder);
  SceneObject& root = canvas.gameObject();
  KeepAcrossScenes(root);  // a scene load under the ad must not take the ad away
  root_ = root;

  CreatePanel(root.transform(), "AdBackdrop", kBackdrop);
  Text& title = CreateText(root.transform(), "AdTitle",
                           fmt::format("Advertisement: {} {}", AdFormatName(overlay.format), overlay.unitId), 36);
  title.color = kTitle;
  title.rectTransform().Place({0.5f, 0.5f}, {0, 60}, {1000, 60});
  Text& countdown = CreateText(root.transform(), "AdCountdown", CountdownText(overlay), 48);
  countdown.color = kCountdown;
  countdown.rectTransform().Place({0.5f, 0.5f}, {0, -40}, {600, 70});
  countdown_ = countdown;

  Button& close = CreateButton(root.transform(), "AdClose", "X");
  close.rectTransform().Place({1, 1}, {-60, -60}, {72, 72});
  close.onClick.AddListener([this] { onClose_(); });
}

}  // namespace fs
