/*
 * Draws a string as one text command, at the size set or at one estimated to fit the rectangle.
 * Sizes are worked out in canvas units and then scaled to pixels. Measure serves both the fit and
 * the alignment to the bottom edge.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace fs {

Text::Text() : Graphic(false) { color = glm::vec4(0.196f, 0.196f, 0.196f, 1); }

glm::vec2 Text::Measure(std::string_view s, float size) {
  size_t lines = 1, longest = 0, current = 0;
  for (unsigned char ch : s) {
    if (ch == '\n') {
      ++lines;
      longest = std::max(longest, current);
      current = 0;
    } else if ((ch & 0xC0) != 0x80) {  // count code points, not UTF-8 continuation bytes
      ++current;
    }
  }
  longest = std::max(longest, current);
  return {static_cast<float>(longest) * kAdvancePerEm * size, static_cast<float>(lines) * kLineHeight * size};
}

float Text::FittedFontSize(glm::vec2 rectSize) const {
  if (!bestFit) return fontSize;
  // The estimate grows in proportion to the font size, so measuring at size 1 lets a division give
  // the largest size that fits: 10 characters are 5.5 wide, so a width of 110 allows 20.
  const glm::vec2 perUnit = Measure(text, 1);
  float size = maxSize;
  if (perUnit.x > 0) size = std::min(size, rectSize.x / perUnit.x);
  if (perUnit.y > 0) size = std::min(size, rectSize.y / perUnit.y);
  return std::max(minSize, std::floor(size));
}

void Text::Draw(const DrawContext& context, UiDrawList& out) const {
  const glm::vec4 c = DrawColor(context);
  if (c.a <= 0 || text.empty()) return;
  const glm::vec2 units = context.rect.size() / context.pixelScale;
  const float size = FittedFontSize(units) * context.pixelScale.y;

  UiDrawCommand cmd;
  cmd.kind = UiDrawCommand::Kind::Text;
  cmd.color = c;
  cmd.text = text;
  cmd.fontSize = size;
  cmd.min = context.rect.min;
  cmd.max = context.rect.max;
  // Relies on TextAnchor listing rows of three in the order of Align: LowerCenter is 7, so 7 % 3 =
  // 1 is Center and 7 / 3 = 2 is the lower row.
  const int a = static_cast<int>(alignment);
  cmd.align = static_cast<UiDrawCommand::Align>(a % 3);
  switch (a / 3) {
    case 0:  // upper
      cmd.verticalCenter = false;
      break;
    case 1:
      cmd.verticalCenter = true;
      break;
    default:  // lower: the text block sits on the bottom edge, laid out from its top
      cmd.verticalCenter = false;
      cmd.min.y = std::max(cmd.min.y, cmd.max.y - Measure(text, size).y);
      break;
  }
  out.commands.push_back(std::move(cmd));
}

}  // namespace fs
