#pragma once
// Toggles that exclude each other, like the choices of a settings row.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace fs {

class Toggle;

class ToggleGroup final : public Component {
 public:
  /// Whether the toggle that is on may be switched off, leaving none on.
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  /// The toggle that is on, or nullptr.
  Toggle* ActiveToggle() const;
  /// The live toggles of the group in the order they joined.
  std::vector<Toggle*> toggles() const;

 private:
  friend class Toggle;
  void Add(Toggle& toggle);
  void Remove(Toggle& toggle);
  bool AnyOtherOn(const Toggle& toggle) const;
  /// `on` was just switched on: every other member goes off.
  void TurnOthersOff(const Toggle& on);

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace fs
