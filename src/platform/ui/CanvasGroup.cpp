/*
 * Records the group on its object's RectTransform, which is added if needed.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/object/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace fs {

CanvasGroup::CanvasGroup() { RectTransform::Of(gameObject()).group_ = this; }

}  // namespace fs
