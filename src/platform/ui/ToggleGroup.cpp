/*
 * Keeps the group's members as weak-style references that can go null, so every walk over them
 * tests each entry before using it.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace fs {

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
  for (const Ref<Toggle>& t : toggles_) {
    if (t && t->isOn()) return t.get();
  }
  return nullptr;
}

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& t : toggles_) {
    if (t) out.push_back(t.get());
  }
  return out;
}

void ToggleGroup::Add(Toggle& toggle) {
  // Null entries are dropped only here; the check below then keeps a toggle that joins twice to
  // one entry.
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
  if (std::ranges::find(toggles_, Ref<Toggle>(toggle)) == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::Remove(Toggle& toggle) { std::erase(toggles_, Ref<Toggle>(toggle)); }

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
  return std::ranges::any_of(toggles_, [&](const Ref<Toggle>& t) { return t && t.get() != &toggle && t->isOn(); });
}

void ToggleGroup::TurnOthersOff(const Toggle& on) {
  // Loops over a copy, since Set notifies and a listener that adds or removes members would
  // invalidate iterators into toggles_.
  for (Toggle* t : toggles()) {
    if (t != &on && t->isOn()) t->Set(false, true);
  }
}

}  // namespace fs
