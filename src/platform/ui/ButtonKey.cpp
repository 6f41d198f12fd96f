/*
 * Clicks the button on its object when a named input goes down, provided the button is usable and
 * nothing else covers its centre.
 */
#include "platform/ui/ButtonKey.h"

#include "platform/input/Input.h"
#include "platform/object/SceneObject.h"
#include "platform/object/Transform.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace fs {
namespace {

bool IsWithin(const Transform* t, const Transform& root) {
  for (; t; t = t->parent()) {
    if (t == &root) return true;
  }
  return false;
}

}  // namespace

void ButtonKey::Update() {
  if (inputName.empty() || !Input::GetButtonDown(inputName)) return;
  Button* button = GetComponent<Button>();
  // Its own lock and its object's showing, not its group's: that may hide it from pointers.
  if (!button || !button->enabled() || !button->interactable() || !gameObject().activeInHierarchy()) return;
  if (UiSystem* ui = Runtime::Get().GetSystem<UiSystem>()) {
    // Brings the rectangles up to date before the centre is read and tested.
    ui->Layout();
    const SceneObject* top = ui->RaycastAt(button->rectTransform().screenRect().center());
    // A hit on the button's own child, such as its label, counts as the button. Hitting nothing
    // also lets the click through.
    if (top && !IsWithin(&top->transform(), transform())) return;
  }
  button->onClick.Invoke();
}

}  // namespace fs
