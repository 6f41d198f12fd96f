#pragma once
// The rectangle of a UI object, laid out against its parent's rectangle.
//
// Layout units are canvas units: pixels of the canvas's reference resolution (1280x720 unless
// set), y up, as UI layouts are authored: anchor (0, 0) is the parent's bottom-left corner and
// (1, 1) its top-right. The anchors mark a box in the parent; `sizeDelta` is the size beyond
// that box; `anchoredPosition` places the pivot relative to the point of the box the pivot
// names. The object's Transform adds its local scale (x, y) and its rotation about z (which
// turns where children and the rectangle's centre go; rectangles themselves stay upright).
//
// A UI object's parent rectangle is that of its parent scene object. An object under a canvas
// without a RectTransform passes its parent's rectangle through unchanged. The UI system lays
// every active canvas out once per frame and when a button is pressed by name; the results
// (`screenRect`) are in window pixels, origin top left, y down.
#include <glm/glm.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace fs {

class Graphic;
class PointerHandler;
class CanvasGroup;
class SceneObject;

/// An axis-aligned rectangle in window pixels (origin top left, y down).
struct UiRect {
  glm::vec2 min{0};
  glm::vec2 max{0};
  glm::vec2 size() const { return max - min; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class RectTransform final : public Component {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  /// The point of the rectangle that `anchoredPosition` places, 0..1 of its size.
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0};  // canvas units
  glm::vec2 sizeDelta{100, 100};  // canvas units

  /// The RectTransform of an object, added when it has none.
  static RectTransform& Of(SceneObject& object);

  /// Anchors both at `anchor` with the pivot there too: the rectangle is `size` big and sits
  /// `position` away from that point of the parent.
  void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
  /// Fills the parent rectangle, inset by `inset` canvas units on every side.
  void Stretch(float inset = 0);

  /// Where the last layout put the rectangle, in window pixels.
  const UiRect& screenRect() const { return screenRect_; }
  /// Size of the rectangle in canvas units as of the last layout.
  glm::vec2 rectSize() const { return rectSize_; }
  /// Window pixels per canvas unit along x and y at the last layout (canvas scale factor
  /// times the scales of this object and its parents).
  glm::vec2 pixelScale() const { return pixelScale_; }

  // The UI components on the same object, which register themselves.
  Graphic* graphic() const;
  PointerHandler* pointerHandler() const;
  CanvasGroup* canvasGroup() const;

 private:
  friend class UiSystem;
  friend class Graphic;
  friend class PointerHandler;
  friend class CanvasGroup;
  Ref<Graphic> graphic_;
  Ref<PointerHandler> handler_;
  Ref<CanvasGroup> group_;
  UiRect screenRect_;
  glm::vec2 rectSize_{0};
  glm::vec2 pixelScale_{1};
};

}  // namespace fs
