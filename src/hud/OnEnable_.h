#pragma once
// Tells its listeners each time its object is shown.
#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"

namespace fs {

class OnEnable_ : public Behaviour {
 public:
  Event<> m_MyEvent;
  void OnEnable() override { m_MyEvent.Invoke(); }
};

}  // namespace fs
