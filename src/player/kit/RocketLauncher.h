#pragma once
// The rocket launcher of the launcher kit, as the player's input fires it.
#include "platform/object/Behaviour.h"

namespace fs {

class RocketLauncher : public Behaviour {
 public:
  /// Launches one rocket.
  virtual void Shoot() = 0;
};

}  // namespace fs
