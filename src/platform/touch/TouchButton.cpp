/*
 * Builds a round on-screen button and mirrors its press state into a named touch input. Enabling
 * it subscribes to the press and release events of the selectable on its object, and both lead to
 * one setter that stores the state and passes it to the input system.
 */
#include "platform/touch/TouchButton.h"

#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widgets.h"

namespace fs {

Button& TouchButton::Create(Transform& parent, std::string name, std::string inputName, std::string label,
                            glm::vec2 anchor, glm::vec2 position, float size) {
  Button& button = CreateButton(parent, std::move(name), std::move(label));
  button.rectTransform().Place(anchor, position, {size, size});
  if (auto* face = button.gameObject().GetComponent<Image>()) {
    face->shape = Image::Shape::Circle;
    face->color = {1, 1, 1, 0.35f};
  }
  button.gameObject().AddComponent<TouchButton>().inputName = std::move(inputName);
  return button;
}

void TouchButton::OnEnable() {
  Selectable* s = GetComponent<Selectable>();
  if (!s) {
    Log::Tracef("TouchButton on {}: no button on the object to follow", name());
    return;
  }
  selectable_ = s;
  downId_ = s->onPointerDown.AddListener([this] { SetHeld(true); });
  upId_ = s->onPointerUp.AddListener([this] { SetHeld(false); });
  // Picks up a press already under way, whose down event came before the listeners existed.
  SetHeld(s->isPressed());
}

void TouchButton::OnDisable() {
  // The selectable may be gone by now, so the listeners are removed only if it still resolves.
  if (Selectable* s = selectable_.get()) {
    s->onPointerDown.RemoveListener(downId_);
    s->onPointerUp.RemoveListener(upId_);
  }
  selectable_.Reset();
  // A release can't arrive once the listeners are gone, so the input is let go here; otherwise it
  // would stay held.
  SetHeld(false);
}

void TouchButton::SetHeld(bool held) {
  held_ = held;
  if (auto* input = Runtime::Get().GetSystem<InputSystem>()) {
    input->SetTouchButton(InputSystem::SourceKey(*this), inputName, held);
  }
}

}  // namespace fs
