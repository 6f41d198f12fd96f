#pragma once
// An on/off switch: a click flips it. Its `graphic` (a check mark) is shown while it is on. In
// a toggle group at most one toggle is on; unless the group allows switching off, the one that
// is on stays on until another is chosen.
#include "platform/event/Event.h"
#include "platform/ui/Selectable.h"

namespace fs {

class ToggleGroup;

class Toggle final : public Selectable {
 public:
  /// Fired with the new state whenever it changes.
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  /// Refused (no change) when it would leave a group that may not be switched off with none on.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  /// The graphic (a check mark) shown while on and hidden while off.
  Graphic* graphic() const { return graphic_.get(); }
  void SetGraphic(Graphic* graphic);
  ToggleGroup* group() const;
  /// Joins a group (nullptr leaves it); a toggle that joins while on turns the others off.
  void SetGroup(ToggleGroup* group);

  void OnPointerUp(const PointerEvent& event, bool over) override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);

  bool isOn_ = false;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
};

}  // namespace fs
