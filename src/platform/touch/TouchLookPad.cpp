/*
 * Lays a clear pad over the right half of its parent and turns each drag event's motion into two
 * touch axes that last one frame. Nothing needs resetting when the finger stops or lifts.
 */
#include "platform/touch/TouchLookPad.h"

#include <algorithm>

#include "platform/input/InputSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"

namespace fs {

TouchLookPad& TouchLookPad::Create(Transform& parent, std::string name) {
  SceneObject& o = CreateObject(std::move(name), &parent);
  RectTransform& r = RectTransform::Of(o);
  r.anchorMin = {0.5f, 0};
  r.anchorMax = {1, 1};
  r.sizeDelta = {0, 0};
  // Clear, but still a raycast target: it catches the fingers that miss every button.
  o.AddComponent<Image>().color = {0, 0, 0, 0};
  return o.AddComponent<TouchLookPad>();
}

void TouchLookPad::OnPointerDrag(const PointerEvent& event) {
  auto* input = Runtime::Get().GetSystem<InputSystem>();
  // A full-scale drag of zero or less turns the pad off instead of dividing by it.
  if (!input || dragForFullScale <= 0) return;
  const glm::vec2 perUnit = rectTransform().pixelScale();
  // At 2 pixels per unit, a 10-pixel drag is 5 units and reads 0.5 at the default scale.
  const glm::vec2 units{event.delta.x / perUnit.x, -event.delta.y / perUnit.y};
  input->AddTouchAxisForFrame(horizontalAxis, std::clamp(units.x / dragForFullScale, -1.f, 1.f));
  input->AddTouchAxisForFrame(verticalAxis, std::clamp(units.y / dragForFullScale, -1.f, 1.f));
}

}  // namespace fs
