#pragma once
// A coloured shape filling its rectangle: a rectangle, a rounded rectangle or a circle (the
// game has no textures; its pictures are shapes in colour). A filled image draws only part
// of itself: `fillAmount` of its width, of its height, or of a full turn.
#include <cstdint>

#include "platform/ui/Graphic.h"

namespace fs {

class Image final : public Graphic {
 public:
  enum class Shape { Rect, RoundedRect, Circle };
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  Image();

  Shape shape = Shape::Rect;
  /// Canvas units, for RoundedRect.
  float cornerRadius = 12;
  /// Canvas units; above 0 only the border of the shape is drawn, this thick.
  float outlineWidth = 0;

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from
  /// the top.
  int fillOrigin = 0;
  /// 0..1 (values outside are clamped when drawn).
  float fillAmount = 1;

  /// Draw the largest shape of `aspectRatio` (width over height) centred in the rectangle
  /// instead of stretching to it.
  bool preserveAspect = false;
  float aspectRatio = 1;

  /// A picture drawn over the rectangle instead of the shape, tinted by the colour: a texture
  /// name of the renderer's graphics library (0: none). Set by whatever owns the texture, such
  /// as a video player.
  uint32_t texture = 0;

  void Draw(const DrawContext& context, UiDrawList& out) const override;
};

}  // namespace fs
