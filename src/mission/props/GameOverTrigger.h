#pragma once
// A deadly volume (a drop, a fire, a minefield edge): the player entering it fails the mission.
#include "platform/object/Behaviour.h"

namespace fs {

class GameOverTrigger : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace fs
