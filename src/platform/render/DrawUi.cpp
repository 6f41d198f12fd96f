/*
 * Translates the UI's commands into ImGui draw list primitives, in list order, so later commands
 * cover earlier ones. DrawUi scales each command's rectangle to the display and passes it on by
 * kind: filled shapes go through FilledShape, which handles partial fills, and labels through
 * Text, which turns shaped glyphs into textured quads. Clip rectangles and textures pushed on the
 * way are popped again before the next command.
 */
#include "platform/render/DrawUi.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/constants.hpp>

#include "platform/text/TextShaper.h"

namespace fs {
namespace {

using Kind = UiDrawCommand::Kind;
using Fill = UiDrawCommand::Fill;

ImVec2 Im(glm::vec2 v) { return {v.x, v.y}; }

ImU32 Colour(const glm::vec4& c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a, 0.0f, 1.0f)));
}

// A pie slice from the top, clockwise (screen y is down, so angles grow clockwise), in
// quarter turns at most so each piece stays convex.
void Pie(ImDrawList& dl, ImVec2 centre, float radius, float fill, ImU32 colour) {
  const float start = -glm::half_pi<float>();
  const float end = start + glm::two_pi<float>() * fill;
  // A fill of 0.6 spans 216 degrees and is drawn as pieces of 90, 90 and 36. Filling clears the
  // path, so each piece starts again from the centre.
  for (float a = start; a < end; a += glm::half_pi<float>()) {
    const float b = std::min(a + glm::half_pi<float>(), end);
    dl.PathLineTo(centre);
    dl.PathArcTo(centre, radius, a, b);
    dl.PathFillConvex(colour);
  }
}

// The part of [min, max] a horizontal or vertical fill covers.
std::pair<ImVec2, ImVec2> FilledPart(ImVec2 min, ImVec2 max, Fill fill, float amount) {
  // With x from 100 to 300 and amount 0.25, the right edge moves to 150. A vertical fill moves the
  // top edge instead, since y grows downwards. Other fills return the rectangle unchanged.
  if (fill == Fill::Horizontal) max.x = min.x + (max.x - min.x) * amount;
  if (fill == Fill::Vertical) min.y = max.y - (max.y - min.y) * amount;
  return {min, max};
}

void FilledShape(ImDrawList& dl, const UiDrawCommand& c, ImVec2 min, ImVec2 max, float scale) {
  const float amount = std::clamp(c.fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  const ImU32 colour = Colour(c.color);
  const ImVec2 centre((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
  const float radius = std::min(max.x - min.x, max.y - min.y) * 0.5f;
  const bool circle = c.kind == Kind::Circle;
  if (amount < 1 && c.fill == Fill::Radial360) {
    if (circle) {
      Pie(dl, centre, radius, amount, colour);
    } else {
      // The pie's radius is the rectangle's full diagonal, so it reaches past the corners, and the
      // clip cuts it back to the rectangle.
      dl.PushClipRect(min, max, true);
      Pie(dl, centre, std::hypot(max.x - min.x, max.y - min.y), amount, colour);
      dl.PopClipRect();
    }
    return;
  }
  if (!circle) {
    const auto [a, b] = amount < 1 ? FilledPart(min, max, c.fill, amount) : std::pair{min, max};
    dl.AddRectFilled(a, b, colour, c.rounding * scale);
    return;
  }
  // A partly filled circle keeps its full shape and is cut by a clip rectangle; shrinking its
  // bounds would give a smaller circle.
  if (amount < 1) {
    const auto [a, b] = FilledPart(min, max, c.fill, amount);
    dl.PushClipRect(a, b, true);
  }
  dl.AddCircleFilled(centre, radius, colour);
  if (amount < 1) dl.PopClipRect();
}

// Text as the shaper lays it out in the rectangle's width, quads grouped by atlas page so a
// label is one draw command.
void Text(ImDrawList& dl, const UiTextPath& path, const UiDrawCommand& c, ImVec2 min, ImVec2 max,
          float scale) {
  const float size = c.fontSize * scale;
  if (c.text.empty() || size <= 0) return;
  TextStyle style;
  style.pixelSize = size;
  style.maxWidth = std::max(0.0f, max.x - min.x);
  style.align = c.align == UiDrawCommand::Align::Center  ? TextAlign::Center
                : c.align == UiDrawCommand::Align::Right ? TextAlign::Right
                                                         : TextAlign::Left;
  const ShapedText& shaped = path.shaper.Shape(c.text, style);
  // For a rectangle from y 10 to 50 and text 20 high, (60 - 20) * 0.5 puts the top at 20.
  const float top = c.verticalCenter ? (min.y + max.y - shaped.size.y) * 0.5f : min.y;
  // Whole pixels for the origin keep a fractional rectangle from shifting the glyphs off the pixel
  // grid.
  const ImVec2 origin(std::round(min.x), std::round(top));
  const ImU32 colour = Colour(c.color);
  const auto& quads = shaped.quads;
  // Each round draws one run of quads on the same page, and the inner loop moves i on to the run's
  // end. Pages 0, 0, 1 give a run of two and a run of one.
  for (size_t i = 0; i < quads.size();) {
    size_t j = i;
    while (j < quads.size() && quads[j].page == quads[i].page) ++j;
    dl.PushTextureID(path.pageTexture(quads[i].page));
    // Two triangles per quad: 6 indices and 4 vertices. The reserved amount must match exactly
    // what PrimRectUV writes below.
    dl.PrimReserve(static_cast<int>(6 * (j - i)), static_cast<int>(4 * (j - i)));
    for (; i < j; ++i) {
      const TextQuad& q = quads[i];
      dl.PrimRectUV(ImVec2(origin.x + q.min.x, origin.y + q.min.y),
                    ImVec2(origin.x + q.max.x, origin.y + q.max.y), Im(q.uvMin), Im(q.uvMax), colour);
    }
    dl.PopTextureID();
  }
}

}  // namespace

void DrawUi(const UiDrawList& list, const UiTextPath& text) {
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  DrawUi(list, *ImGui::GetBackgroundDrawList(), text, {display.x, display.y});
}

void DrawUi(const UiDrawList& list, ImDrawList& dl, const UiTextPath& text, glm::vec2 displaySize) {
  if (list.screenSize.x <= 0 || list.screenSize.y <= 0) return;
  // Positions stretch per axis, while sizes use the smaller factor so that text and corners keep
  // their proportions. A 1920 x 1080 list on a 3840 x 1080 display gets (2, 1) for positions and 1
  // for sizes.
  const glm::vec2 axisScale = displaySize / list.screenSize;
  const float scale = std::min(axisScale.x, axisScale.y);  // of sizes: fonts, lines, corners
  for (const UiDrawCommand& c : list.commands) {
    if (c.color.a <= 0) continue;
    const ImVec2 min = Im(c.min * axisScale);
    const ImVec2 max = Im(c.max * axisScale);
    // Lines stay at least one pixel thick when the list is scaled down.
    const float thickness = std::max(1.0f, c.thickness * scale);
    switch (c.kind) {
      case Kind::Rect:
      case Kind::Circle:
        FilledShape(dl, c, min, max, scale);
        break;
      case Kind::RectOutline:
        dl.AddRect(min, max, Colour(c.color), c.rounding * scale, 0, thickness);
        break;
      case Kind::CircleOutline:
        dl.AddCircle(ImVec2((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f),
                     std::min(max.x - min.x, max.y - min.y) * 0.5f, Colour(c.color), 0, thickness);
        break;
      case Kind::Text:
        Text(dl, text, c, min, max, scale);
        break;
      case Kind::Line:
        // Here min and max are the two end points and need not be ordered.
        dl.AddLine(min, max, Colour(c.color), thickness);
        break;
      case Kind::Picture:
        // The texture number is widened to pointer size before it becomes an ImTextureID. The
        // command's colour tints the picture.
        dl.AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(c.texture)), min, max, ImVec2(0, 0),
                    ImVec2(1, 1), Colour(c.color));
        break;
    }
  }
}

}  // namespace fs
