/*
 * Registers a new canvas with the UI system, when the runtime has one, and works out how many
 * window pixels one canvas unit covers.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace fs {

Canvas::Canvas() {
  RectTransform::Of(gameObject());
  if (auto* ui = Runtime::Get().GetSystem<UiSystem>()) ui->AddCanvas(*this);
}

float Canvas::ScaleFactorFor(glm::vec2 screen) const {
  if (scaleMode == ScaleMode::ConstantPixelSize) return constantScale;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  if (expand) return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  // Blending the exponents gives a weighted geometric mean: ratios of 2 and 0.5 at match 0.5 have
  // logs 1 and -1, so the result is 1, where a plain average would give 1.25.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace fs
