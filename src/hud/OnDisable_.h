#pragma once
// Tells its listeners each time its object is hidden.
#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"

namespace fs {

class OnDisable_ : public Behaviour {
 public:
  Event<> m_MyEvent;
  void OnDisable() override { m_MyEvent.Invoke(); }
};

}  // namespace fs
