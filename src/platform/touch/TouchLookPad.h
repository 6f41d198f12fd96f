#pragma once
// The on-screen look pad: the right half of the screen, behind the buttons there. A finger
// moving on it turns its motion of each frame into the named axes "Mouse X" and "Mouse Y" (y
// up) of the input map's touch layer, for that frame only. The mouse passes through it: the
// mouse looks by itself, and its click over the pad is a trigger pull. A drag of
// `dragForFullScale` canvas units in one frame reads 1 (the axis is clamped to -1..1), so a
// slow drag turns the view about as a mouse's tenth-per-pixel does.
#include <string>

#include "platform/ui/PointerHandler.h"

namespace fs {

class Transform;

class TouchLookPad final : public PointerHandler {
 public:
  std::string horizontalAxis = "Mouse X";
  std::string verticalAxis = "Mouse Y";
  /// Canvas units of motion in one frame that read as a full axis.
  float dragForFullScale = 10;

  /// An invisible pad over the right half of `parent` (normally a canvas). Add it before the
  /// buttons that share that half, so they sit on top of it.
  static TouchLookPad& Create(Transform& parent, std::string name = "LookPad");

  bool TakesMouse() const override { return false; }
  void OnPointerDrag(const PointerEvent& event) override;
};

}  // namespace fs
