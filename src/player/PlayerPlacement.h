#pragma once
// Who puts the player at the level's start point when the look rig starts. The level controller
// implements it; without one in the scene the player stays where the scene built it.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class PlayerPlacement : public Behaviour {
 public:
  /// The level controller of the current scene, set when it wakes.
  static inline Ref<PlayerPlacement> instance;

  /// Puts the player at the level's start point and heading.
  virtual void ResetPlayer() = 0;
};

}  // namespace fs
