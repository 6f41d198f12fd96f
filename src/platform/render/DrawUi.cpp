#include "platform/render/DrawUi.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>
#include <vector>

#include <glm/gtc/constants.hpp>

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
  for (float a = start; a < end; a += glm::half_pi<float>()) {
    const float b = std::min(a + glm::half_pi<float>(), end);
    dl.PathLineTo(centre);
    dl.PathArcTo(centre, radius, a, b);
    dl.PathFillConvex(colour);
  }
}

// The part of [min, max] a horizontal or vertical fill covers.
std::pair<ImVec2, ImVec2> FilledPart(ImVec2 min, ImVec2 max, Fill fill, float amount) {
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
  if (amount < 1) {
    const auto [a, b] = FilledPart(min, max, c.fill, amount);
    dl.PushClipRect(a, b, true);
  }
  dl.AddCircleFilled(centre, radius, colour);
  if (amount < 1) dl.PopClipRect();
}

const char* NextChar(const char* s, const char* end) {
  unsigned int codepoint = 0;
  return s + std::max(1, ImTextCharFromUtf8(&codepoint, s, end));
}

// Breaks text into lines at newlines and at the wrap width; reuses its storage.
void BreakLines(const ImFont& font, float size, const char* begin, const char* end, float wrapWidth,
                std::vector<std::pair<const char*, const char*>>& lines) {
  lines.clear();
  const float scale = size / font.FontSize;
  const char* s = begin;
  while (s < end) {
    const char* newline = std::find(s, end, '\n');
    const char* lineEnd = wrapWidth > 0 ? font.CalcWordWrapPositionA(scale, s, newline, wrapWidth) : newline;
    if (lineEnd == s && s < newline) lineEnd = NextChar(s, newline);  // a word wider than the box
    const char* trimmed = lineEnd;
    while (trimmed > s && trimmed[-1] == ' ') --trimmed;
    lines.emplace_back(s, trimmed);
    s = lineEnd;
    while (s < newline && *s == ' ') ++s;
    if (s == newline && newline < end) ++s;
  }
  if (begin < end && end[-1] == '\n') lines.emplace_back(end, end);
}

void Text(ImDrawList& dl, ImFont& font, const UiDrawCommand& c, ImVec2 min, ImVec2 max, float scale) {
  static std::vector<std::pair<const char*, const char*>> lines;
  const float size = c.fontSize * scale;
  if (c.text.empty() || size <= 0) return;
  const char* begin = c.text.data();
  BreakLines(font, size, begin, begin + c.text.size(), max.x - min.x, lines);
  const float height = size * static_cast<float>(lines.size());
  float y = c.verticalCenter ? (min.y + max.y - height) * 0.5f : min.y;
  const ImU32 colour = Colour(c.color);
  for (const auto& [b, e] : lines) {
    const float width = font.CalcTextSizeA(size, FLT_MAX, 0, b, e).x;
    float x = min.x;
    if (c.align == UiDrawCommand::Align::Center) x = (min.x + max.x - width) * 0.5f;
    if (c.align == UiDrawCommand::Align::Right) x = max.x - width;
    dl.AddText(&font, size, ImVec2(std::round(x), std::round(y)), colour, b, e);
    y += size;
  }
}

}  // namespace

ImFont* AddUiFont() {
  ImFontConfig config;
  config.SizePixels = kUiFontPixels;
  config.OversampleH = config.OversampleV = 2;
  return ImGui::GetIO().Fonts->AddFontDefault(&config);
}

void DrawUi(const UiDrawList& list) {
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  DrawUi(list, *ImGui::GetBackgroundDrawList(), *ImGui::GetFont(), {display.x, display.y});
}

void DrawUi(const UiDrawList& list, ImDrawList& dl, ImFont& font, glm::vec2 displaySize) {
  if (list.screenSize.x <= 0 || list.screenSize.y <= 0) return;
  const glm::vec2 axisScale = displaySize / list.screenSize;
  const float scale = std::min(axisScale.x, axisScale.y);  // of sizes: fonts, lines, corners
  for (const UiDrawCommand& c : list.commands) {
    if (c.color.a <= 0) continue;
    const ImVec2 min = Im(c.min * axisScale);
    const ImVec2 max = Im(c.max * axisScale);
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
        Text(dl, font, c, min, max, scale);
        break;
      case Kind::Line:
        dl.AddLine(min, max, Colour(c.color), thickness);
        break;
    }
  }
}

}  // namespace fs
