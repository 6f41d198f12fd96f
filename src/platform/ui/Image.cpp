/*
 * Turns an image's settings into at most one draw command. The rectangle is first fitted to the
 * aspect ratio and then cut by the fill, so the fraction is of the fitted shape. A texture takes
 * precedence over the shape.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace fs {

Image::Image() : Graphic(true) {}

void Image::Draw(const DrawContext& context, UiDrawList& out) const {
  const glm::vec4 c = DrawColor(context);
  if (c.a <= 0) return;
  UiRect r = context.rect;
  if (preserveAspect && aspectRatio > 0) {
    const glm::vec2 size = r.size();
    // A 200x100 rectangle has ratio 2, so for aspectRatio 1 the height is the limit: the result is
    // 100x100, with 50 left free on each side.
    const glm::vec2 fit = size.x / size.y > aspectRatio ? glm::vec2(size.y * aspectRatio, size.y)
                                                        : glm::vec2(size.x, size.x / aspectRatio);
    r.min = r.center() - fit * 0.5f;
    r.max = r.min + fit;
  }

  UiDrawCommand cmd;
  cmd.color = c;
  if (type == Type::Filled) {
    const float f = std::clamp(fillAmount, 0.f, 1.f);
    if (f <= 0) return;
    const glm::vec2 size = r.size();
    switch (fillMethod) {
      case FillMethod::Horizontal:
        if (fillOrigin == 0) r.max.x = r.min.x + size.x * f; else r.min.x = r.max.x - size.x * f;
        break;
      case FillMethod::Vertical:  // window y points down: the bottom is max.y
        if (fillOrigin == 0) r.min.y = r.max.y - size.y * f; else r.max.y = r.min.y + size.y * f;
        break;
      case FillMethod::Radial360:
        // Part of a turn can't be cut by moving edges, so the whole rectangle goes out along with
        // the fraction.
        cmd.fillAmount = f;
        cmd.fill = UiDrawCommand::Fill::Radial360;
        break;
    }
  }
  cmd.min = r.min;
  cmd.max = r.max;
  // The smaller scale keeps borders and corners even when x and y are scaled differently.
  const float unit = std::min(context.pixelScale.x, context.pixelScale.y);
  const bool outline = outlineWidth > 0;
  cmd.thickness = outline ? outlineWidth * unit : 1;
  if (texture != 0) {
    cmd.kind = UiDrawCommand::Kind::Picture;
    cmd.texture = texture;
  } else if (shape == Shape::Circle) {
    cmd.kind = outline ? UiDrawCommand::Kind::CircleOutline : UiDrawCommand::Kind::Circle;
  } else {
    cmd.kind = outline ? UiDrawCommand::Kind::RectOutline : UiDrawCommand::Kind::Rect;
    if (shape == Shape::RoundedRect) cmd.rounding = cornerRadius * unit;
  }
  out.commands.push_back(std::move(cmd));
}

}  // namespace fs
