#pragma once
// The trigger a path mover carries to end its path at a time bomb: the player reaching a bomb
// trigger defuses it, and the bomb counts as one or two enemies of the mission.
#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"

namespace fs {

class PathTrigger : public Behaviour {
 public:
  /// The trigger reacts at all.
  bool onTrigger = true;
  /// Set once the player has reached the bomb.
  bool bombDefused = false;
  /// The bomb counts as two enemies instead of one.
  bool isEqualTo_Two_Enemies = false;
  /// Raised when the player reaches it.
  Event<> onTriggerEvent;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace fs
