#pragma once
// Puts an on-screen control where the player's touch layout says (core/TouchLayout): moved and
// sized from where the scene builder put it, mirrored across the screen for left-handed play,
// at the layout's opacity. It sits on the control's object and applies the layout every frame,
// so an edit shows at once and the next touch finds the control where it is drawn (the UI lays
// out and hit-tests from the rectangles this sets). The screen's shape picks the layout.
#include <string>

#include <glm/glm.hpp>

#include "platform/object/Behaviour.h"

namespace fs {

class TouchLayoutFollower : public Behaviour {
 public:
  /// The name the layout stores the control under; the object's name when empty.
  std::string controlName;

  void Awake() override;
  void Update() override;

  /// Where the scene builder put the control (the layout's origin).
  struct Built {
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
  };
  const Built& built() const { return built_; }
  const std::string& name() const { return controlName; }

 private:
  Built built_{};
};

}  // namespace fs
