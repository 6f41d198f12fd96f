#include "hud/TouchLayoutFollower.h"

#include "core/TouchLayout.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/touch/ShownForTouch.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace fs {

void TouchLayoutFollower::Awake() {
  if (controlName.empty()) controlName = gameObject().name();
  const RectTransform& rect = RectTransform::Of(gameObject());
  built_ = {rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition, rect.sizeDelta};
  if (!GetComponent<CanvasGroup>()) gameObject().AddComponent<CanvasGroup>();
}

void TouchLayoutFollower::Update() {
  const UiSystem* ui = Runtime::Get().GetSystem<UiSystem>();
  const std::string shape = TouchLayout::Shape(ui ? ui->screenSize() : glm::vec2(1280, 720));
  const TouchPlacement placement = TouchLayout::Get(shape, controlName);
  RectTransform& rect = RectTransform::Of(gameObject());
  glm::vec2 anchorMin = built_.anchorMin, anchorMax = built_.anchorMax, pivot = built_.pivot;
  glm::vec2 position = built_.position + placement.offset;
  if (TouchLayout::Mirrored(shape)) {
    // Reflected about the screen's upright middle line: a control a thumb's width from the
    // left edge lands a thumb's width from the right one.
    anchorMin.x = 1 - built_.anchorMax.x;
    anchorMax.x = 1 - built_.anchorMin.x;
    pivot.x = 1 - built_.pivot.x;
    position.x = -position.x;
  }
  rect.anchorMin = anchorMin;
  rect.anchorMax = anchorMax;
  rect.pivot = pivot;
  rect.anchoredPosition = position;
  rect.sizeDelta = built_.size * placement.scale;
  // A control put away while touch is not in use stays unseen.
  const auto* forTouch = GetComponent<ShownForTouch>();
  if (auto* group = GetComponent<CanvasGroup>()) group->alpha = forTouch && !forTouch->shown() ? 0 : TouchLayout::Opacity(shape);
}

}  // namespace fs
