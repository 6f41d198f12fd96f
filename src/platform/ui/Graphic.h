#pragma once
// Base of the UI components that draw (Image, Text). A graphic draws into the UI draw list in
// its object's rectangle, and, when it is a raycast target, catches pointers there.
#include <glm/glm.hpp>

#include "platform/object/Behaviour.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/RectTransform.h"

namespace fs {

class Graphic : public Behaviour {
 public:
  /// Straight alpha, 0..1.
  glm::vec4 color{1};
  /// Whether pointers over this graphic stop here (and reach the nearest pointer handler on
  /// this object or above it) instead of passing to what lies beneath.
  bool raycastTarget = true;

  RectTransform& rectTransform() const { return *rect_; }
  /// The colour a button gives its graphic for its state; multiplies `color`.
  glm::vec4 tint() const { return tint_; }
  void SetTint(glm::vec4 tint) { tint_ = tint; }

  /// Where and how strongly to draw: the laid-out rectangle in window pixels, the pixels per
  /// canvas unit, and the product of the canvas-group alphas above.
  struct DrawContext {
    UiRect rect;
    glm::vec2 pixelScale{1};
    float alpha = 1;
  };
  virtual void Draw(const DrawContext& context, UiDrawList& out) const = 0;

 protected:
  explicit Graphic(bool raycastTargetByDefault);
  /// `color` times the tint and the group alpha.
  glm::vec4 DrawColor(const DrawContext& context) const;

 private:
  Ref<RectTransform> rect_;
  glm::vec4 tint_{1};
};

}  // namespace fs
