#pragma once
// The size of the screen the game draws on: the window's framebuffer, or the 1280x720
// reference size when there is no window (headless runs and tests).
#include <glm/glm.hpp>

namespace fs {

class Screen {
 public:
  static constexpr glm::ivec2 kReferenceSize{1280, 720};
  /// Width and height in pixels.
  static glm::ivec2 size();
  static int width() { return size().x; }
  static int height() { return size().y; }
};

}  // namespace fs
