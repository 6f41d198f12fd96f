#pragma once
// What the renderer asks for the UI each frame. Whatever builds a UI draw list implements it
// and registers with `Renderer::AddUiSource`, so the renderer needs nothing of the UI tree but
// its list.
#include <glm/glm.hpp>

#include "platform/ui/DrawList.h"

namespace fs {

class UiDrawSource {
 public:
  virtual ~UiDrawSource() = default;
  /// This frame's draw list, laid out for a screen of `screenPixels` (width, height). The
  /// list is read before the call returns to the source again.
  virtual const UiDrawList& BuildDrawList(glm::vec2 screenPixels) = 0;
};

}  // namespace fs
