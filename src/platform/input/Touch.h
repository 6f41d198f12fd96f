#pragma once
// One finger on the screen, as game code sees it.
#include <glm/glm.hpp>

namespace fs {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  /// Small number that stays the same while the finger is down (the lowest one free when it
  /// touched).
  int fingerId = 0;
  /// Window pixels, origin top left, y down.
  glm::vec2 position{0};
  /// Motion since the last frame, in pixels.
  glm::vec2 deltaPosition{0};
  /// A finger is reported Began on its first frame and Ended (or Canceled) on its last, even
  /// when it touched and lifted within one frame.
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace fs
