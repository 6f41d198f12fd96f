/*
 * Finds or adds the RectTransform of a UI object and offers presets that give it a fixed size or
 * stretch it over its parent.
 */
#include "platform/ui/RectTransform.h"

#include "platform/object/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

namespace fs {

RectTransform& RectTransform::Of(SceneObject& object) {
  if (auto* r = object.GetComponent<RectTransform>()) return *r;
  return object.AddComponent<RectTransform>();
}

Graphic* RectTransform::graphic() const { return graphic_.get(); }
PointerHandler* RectTransform::pointerHandler() const { return handler_.get(); }
CanvasGroup* RectTransform::canvasGroup() const { return group_.get(); }

void RectTransform::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

void RectTransform::Stretch(float inset) {
  anchorMin = glm::vec2(0);
  anchorMax = glm::vec2(1);
  pivot = glm::vec2(0.5f);
  anchoredPosition = glm::vec2(0);
  // With the anchors on the parent's corners, sizeDelta adds to the parent's size: inset 10 gives
  // -20, so a parent 200 wide leaves 180, 10 in from each side.
  sizeDelta = glm::vec2(-2 * inset);
}

}  // namespace fs
