/*
 * Counts the pointers holding a control and picks its tint.
 */
#include "platform/ui/Selectable.h"

namespace fs {

glm::vec4 Selectable::StateColor() const {
  if (!IsInteractable()) return disabledColor;
  return isPressed() ? pressedColor : normalColor;
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
  if (pressCount_++ == 0) onPointerDown.Invoke();
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/, bool /*over*/) {
  // A release without a counted press must not take the count below zero.
  if (pressCount_ == 0) return;
  if (--pressCount_ == 0) onPointerUp.Invoke();
}

}  // namespace fs
