#pragma once
// Tells one list of listeners when its object is shown and another when it is hidden.
#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"

namespace fs {

class OnEnableDisable : public Behaviour {
 public:
  Event<> onEnable_Event;
  Event<> onDisable_Event;
  void OnEnable() override { onEnable_Event.Invoke(); }
  void OnDisable() override { onDisable_Event.Invoke(); }
};

}  // namespace fs
