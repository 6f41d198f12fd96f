/*
 * Turns a finger's place on a round pad into a stick value and a knob position. Pressing and
 * dragging both measure the finger from the pad's centre, then publish the result to the knob and
 * to two touch axes. Lifting the finger or disabling the component publishes zero, so no axis
 * stays pushed.
 */
#include "platform/touch/TouchJoystick.h"

#include <algorithm>

#include "platform/input/InputSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"

namespace fs {

TouchJoystick& TouchJoystick::Create(Transform& parent, std::string name) {
  SceneObject& o = CreateObject(std::move(name), &parent);
  RectTransform::Of(o).Place({0, 0}, {60, 60}, {240, 240});
  Image& ring = o.AddComponent<Image>();
  ring.shape = Image::Shape::Circle;
  ring.outlineWidth = 4;
  ring.color = {1, 1, 1, 0.45f};
  TouchJoystick& stick = o.AddComponent<TouchJoystick>();

  SceneObject& k = CreateObject("Knob", &o.transform());
  RectTransform::Of(k).sizeDelta = {100, 100};
  Image& face = k.AddComponent<Image>();
  face.shape = Image::Shape::Circle;
  face.color = {1, 1, 1, 0.6f};
  // Pointers pass through the knob to the ring, which carries the handler.
  face.raycastTarget = false;
  stick.knob = &RectTransform::Of(k);
  return stick;
}

void TouchJoystick::Track(glm::vec2 pixel) {
  const UiRect& r = rectTransform().screenRect();
  const float radius = 0.5f * std::min(r.size().x, r.size().y);
  // A rectangle with no area has no scale to measure by, and dividing by it would fail.
  if (radius <= 0) return;
  // Window y points down; the stick's y points up.
  glm::vec2 offset = (pixel - r.center()) / radius;
  offset.y = -offset.y;
  const float length = glm::length(offset);
  // A finger beyond the ring keeps its direction, while the knob stops at the edge.
  if (length > 1) offset /= length;
  const float travel = std::min(length, 1.f);

  glm::vec2 value{0};
  // With a dead zone of 0.2, a travel of 0.6 reads (0.6 - 0.2) / 0.8 = 0.5. A dead zone of 1 never
  // reaches the division by zero, because travel stops at 1.
  if (travel > deadZone && travel > 0) value = offset / travel * ((travel - deadZone) / (1 - deadZone));
  Publish(value, offset * radius);
}

void TouchJoystick::Publish(glm::vec2 value, glm::vec2 knobOffsetPixels) {
  value_ = value;
  if (RectTransform* k = knob.get()) {
    // The offset comes in pixels, but the knob is placed in canvas units.
    const glm::vec2 perUnit = rectTransform().pixelScale();
    k->anchoredPosition = {knobOffsetPixels.x / perUnit.x, knobOffsetPixels.y / perUnit.y};
  }
  if (auto* input = Runtime::Get().GetSystem<InputSystem>()) {
    const uint64_t source = InputSystem::SourceKey(*this);
    input->SetTouchAxis(source, horizontalAxis, value.x);
    input->SetTouchAxis(source, verticalAxis, value.y);
  }
}

void TouchJoystick::OnPointerDown(const PointerEvent& event) { Track(event.position); }
void TouchJoystick::OnPointerDrag(const PointerEvent& event) { Track(event.position); }
void TouchJoystick::OnPointerUp(const PointerEvent& /*event*/, bool /*over*/) { Publish(glm::vec2(0), glm::vec2(0)); }
void TouchJoystick::OnDisable() { Publish(glm::vec2(0), glm::vec2(0)); }

}  // namespace fs
