#pragma once
// A button, told apart by its object's name. A press fires `onClick` the way a phone button
// does: the pointer goes down on it and lifts still over it.
#include "platform/event/Event.h"
#include "platform/ui/Selectable.h"

namespace fs {

class Button final : public Selectable {
 public:
  Event<> onClick;

  void OnPointerUp(const PointerEvent& event, bool over) override;
};

}  // namespace fs
