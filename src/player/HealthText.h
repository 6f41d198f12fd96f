#pragma once
// The readout of the player's hit points: the values the player body writes and the text they
// are shown in. It has no behaviour of its own.
#include <glm/glm.hpp>

#include "platform/object/Ref.h"

namespace fs {

class Text;

struct HealthText {
  /// Hit points shown, and those shown before (the text is only rebuilt when they differ).
  float healthGui = 0;
  float oldHealthGui = -512;
  glm::vec4 textColor{1, 1, 1, 1};
  /// Place and size of the readout, as fractions of the screen.
  float horizontalOffset = 0.0425f;
  float verticalOffset = 0.075f;
  float fontScale = 0.032f;
  /// Hit points below 0 are shown as they are instead of as 0.
  bool showNegativeHP = true;
  Ref<Text> guiTextComponent;
  /// Screen width when the layout was last made, pixels.
  float oldWidth = 0;
};

}  // namespace fs
