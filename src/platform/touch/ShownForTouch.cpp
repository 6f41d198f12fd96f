#include "platform/touch/ShownForTouch.h"

#include "platform/input/Input.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/CanvasGroup.h"

namespace fs {

ShownForTouch::ShownForTouch() {
  CanvasGroup* group = GetComponent<CanvasGroup>();
  group_ = group ? group : &gameObject().AddComponent<CanvasGroup>();
  Apply(Input::lastDevice());
}

void ShownForTouch::OnEnable() {
  Apply(Input::lastDevice());
  if (InputSystem* input = Runtime::Get().GetSystem<InputSystem>()) {
    listener_ = input->onDeviceChanged.AddListener([this](InputDevice device) { Apply(device); });
  }
}

void ShownForTouch::OnDisable() {
  if (InputSystem* input = Runtime::Get().GetSystem<InputSystem>()) input->onDeviceChanged.RemoveListener(listener_);
}

void ShownForTouch::Update() {
  if (onlyWhile) Apply(Input::lastDevice());
}

void ShownForTouch::Apply(InputDevice device) {
  shown_ = device == InputDevice::Touch && (!onlyWhile || onlyWhile());
  if (CanvasGroup* group = group_.get()) {
    group->alpha = shown_ ? 1.f : 0.f;
    // Not interactable: a finger or the mouse holding it is let go (a key pressed meanwhile
    // does not leave the stick pushed).
    group->interactable = shown_;
    group->blocksRaycasts = shown_;
  }
}

}  // namespace fs
