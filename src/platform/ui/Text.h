#pragma once
// A line or a few lines of text in its rectangle. Text is not a raycast target unless asked,
// so a label never takes a press away from the button it sits on.
//
// Best fit shrinks (or grows) the font so the text fits its rectangle, between `minSize` and
// `maxSize`. The fit uses an estimate of the font's metrics (an average advance of
// `kAdvancePerEm` of the size per character, lines `kLineHeight` of the size apart), as the
// renderer's font is not known to the UI tree; it is meant for labels, not typesetting.
#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"

namespace fs {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text final : public Graphic {
 public:
  static constexpr float kAdvancePerEm = 0.55f;
  static constexpr float kLineHeight = 1.2f;

  Text();

  std::string text;
  /// Canvas units.
  float fontSize = 24;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bestFit = false;
  float minSize = 10;
  float maxSize = 40;

  /// The font size drawn, in canvas units, for a rectangle of `rectSize` canvas units.
  float FittedFontSize(glm::vec2 rectSize) const;
  /// Estimated size of `text` at `fontSize`, in the same units as the size.
  static glm::vec2 Measure(std::string_view text, float fontSize);

  void Draw(const DrawContext& context, UiDrawList& out) const override;
};

}  // namespace fs
