#pragma once
// The root of a UI tree, drawn over the 3D view (screen-space overlay). Canvases draw in order
// of `sortOrder` (higher on top; equal orders in the order they were made) and the topmost
// one gets a pointer first. A canvas below another canvas is drawn as part of that one.
//
// The scaler maps the reference resolution onto the screen: with `ScaleWithScreenSize` the
// scale is the screen width over the reference width (`matchWidthOrHeight` 0), the height
// over the reference height (1), or a blend between the two taken on a log scale, so 0.5 on a
// screen twice as wide and as tall as the reference still gives 2. With `expand` set it is
// instead the smaller of the two ratios: the canvas is never narrower nor shorter than the
// reference, so a layout that fits the reference fits every aspect ratio (a wider screen adds
// room at the sides, a squarer one above and below).
#include <glm/glm.hpp>

#include "platform/object/Behaviour.h"

namespace fs {

class Canvas final : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  Canvas();

  int sortOrder = 0;
  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  /// Pixels.
  glm::vec2 referenceResolution{1280, 720};
  /// 0: match width, 1: match height.
  float matchWidthOrHeight = 0;
  /// Scale by the tighter of width and height, in place of `matchWidthOrHeight`.
  bool expand = false;
  /// Window pixels per canvas unit under `ConstantPixelSize`.
  float constantScale = 1;

  /// Window pixels per canvas unit for a screen of `screenPixels`.
  float ScaleFactorFor(glm::vec2 screenPixels) const;
};

}  // namespace fs
