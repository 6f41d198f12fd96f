/*
 * Attaches a pointer handler to its object's RectTransform and answers whether a pointer may press
 * it now.
 */
#include "platform/ui/PointerHandler.h"

#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"

namespace fs {

PointerHandler::PointerHandler() {
  RectTransform& rect = RectTransform::Of(gameObject());
  rect_ = &rect;
  if (rect.handler_) Log::Tracef("UI: {} has two pointer handlers; only the last one added gets pointers", name());
  rect.handler_ = this;
}

bool PointerHandler::AcceptsPointer() const {
  // The group flag dates from the last layout; the other conditions are read at the call.
  return enabled() && gameObject().activeInHierarchy() && !gameObject().isDestroying() && groupInteractable_;
}

}  // namespace fs
