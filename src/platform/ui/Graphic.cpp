/*
 * Hooks a graphic onto its object's RectTransform and mixes the colour its subclasses draw with.
 */
#include "platform/ui/Graphic.h"

#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"

namespace fs {

Graphic::Graphic(bool raycastTargetByDefault) : raycastTarget(raycastTargetByDefault) {
  RectTransform& rect = RectTransform::Of(gameObject());
  rect_ = &rect;
  if (rect.graphic_) Log::Tracef("UI: {} has two graphics; only the last one added is drawn", name());
  rect.graphic_ = this;
}

glm::vec4 Graphic::DrawColor(const DrawContext& context) const {
  // Alpha is multiplied too: 0.5 in the colour, the tint and the groups leaves 0.125.
  glm::vec4 c = color * tint_;
  c.a *= context.alpha;
  return c;
}

}  // namespace fs
