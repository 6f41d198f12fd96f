/*
 * Switches a toggle on and off while keeping its mark, its group and its listeners in step.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"

namespace fs {

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  if (graphic) graphic->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->Remove(*this);
  group_ = group;
  if (!group) return;
  group->Add(*this);
  if (isOn_) group->TurnOthersOff(*this);
}

void Toggle::Set(bool on, bool notify) {
  // Leaving here when nothing changes means listeners hear of real changes only.
  if (on == isOn_) return;
  ToggleGroup* g = group_.get();
  // The group's one toggle that is on stays on unless the group allows none.
  if (!on && g && !g->allowSwitchOff && !g->AnyOtherOn(*this)) return;
  isOn_ = on;
  if (Graphic* mark = graphic_.get()) mark->SetEnabled(on);
  if (on && g) g->TurnOthersOff(*this);
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerUp(const PointerEvent& event, bool over) {
  // Decided before the base class fires onPointerUp, as a listener there could change whether the
  // toggle is interactable.
  const bool click = over && IsInteractable();
  Selectable::OnPointerUp(event, over);
  if (click) SetIsOn(!isOn_);
}

}  // namespace fs
