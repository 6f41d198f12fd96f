/*
 * Builds a notice as a canvas of its own holding a band and a label, and destroys its object after
 * a stretch of real time.
 */
#include "platform/ui/Toast.h"

#include "platform/runtime/Runtime.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"

namespace fs {
namespace {

const glm::vec4 kBand{0.05f, 0.05f, 0.07f, 0.85f};
const glm::vec4 kTextColor{1, 0.85f, 0.35f, 1};

}  // namespace

Toast* Toast::Show(std::string text, double seconds) {
  if (!Runtime::Exists() || !Runtime::Get().GetSystem<UiSystem>()) return nullptr;
  Canvas& canvas = CreateCanvas("Toast", kSortOrder);
  SceneObject& root = canvas.gameObject();
  KeepAcrossScenes(root);  // a scene load must not cut the notice short

  Image& band = CreateImage(root.transform(), "ToastBand", kBand);
  // Images catch pointers by default; left on, the band would block presses on what lies beneath.
  band.raycastTarget = false;
  // Anchor and pivot are both at the top centre, so -70 puts the band's top edge 70 units below
  // the canvas's.
  band.rectTransform().Place({0.5f, 1}, {0, -70}, {900, 64});
  Text& label = CreateText(band.gameObject().transform(), "ToastText", std::move(text), 30);
  label.color = kTextColor;
  label.rectTransform().Stretch();

  Toast& toast = root.AddComponent<Toast>();
  toast.seconds = seconds;
  toast.label_ = label;
  return &toast;
}

Text& Toast::label() const { return *label_; }

void Toast::Start() { StartRoutine(Expire()); }

Routine Toast::Expire() {
  co_await RealSeconds(seconds);
  Destroy(gameObject());
}

}  // namespace fs
