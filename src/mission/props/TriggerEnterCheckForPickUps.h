#pragma once
// An objective pickup (the time bomb, a sniper rifle, the key): the player walking into it on
// a level with an objective meets that objective, and the pickup goes.
#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"

namespace fs {

class TriggerEnterCheckForPickUps : public Behaviour {
 public:
  /// Told when the player picks it up.
  Event<> onPickUp;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace fs
