#include "platform/ui/Button.h"

namespace fs {

void Button::OnPointerUp(const PointerEvent& event, bool over) {
  // Decided before the release listeners run: one of them may hide the button.
  const bool click = over && IsInteractable();
  Selectable::OnPointerUp(event, over);
  if (click) onClick.Invoke();
}

}  // namespace fs
