#pragma once
// The on-screen move stick. A finger (or a mouse drag) that goes down in its rectangle moves
// the knob; the offset from the centre, over half the rectangle's smaller side, is the stick
// value, at most 1 long: the knob at the ring's edge reads 1, at the centre 0. Offsets inside
// `deadZone` read 0 and the rest of the travel is rescaled to 0..1. The value is held on the
// named axes (by default "Horizontal" and "Vertical", y up) of the input map's touch layer
// until the finger lifts.
#include <string>

#include <glm/glm.hpp>

#include "platform/ui/PointerHandler.h"

namespace fs {

class Transform;

class TouchJoystick final : public PointerHandler {
 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  /// 0..1 of the travel.
  float deadZone = 0;
  /// The knob, anchored at the joystick's centre; moved to follow the finger.
  Ref<RectTransform> knob;

  /// The current stick value, each component -1..1.
  glm::vec2 value() const { return value_; }

  /// A joystick at the bottom left of `parent` (normally a canvas): a ring and a knob.
  static TouchJoystick& Create(Transform& parent, std::string name = "Joystick");

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event, bool over) override;
  void OnDisable() override;

 private:
  void Track(glm::vec2 pixel);
  void Publish(glm::vec2 value, glm::vec2 knobOffset);

  glm::vec2 value_{0};
};

}  // namespace fs
