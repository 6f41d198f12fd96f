#pragma once
// Puts the player's settings that belong to no scene object into the runtime's facilities
// before each frame's game code: the master, music and effects volumes onto the mixer's buses.
// Taken every frame, so a change on the settings screen is heard at once and a relaunched
// runtime starts with the stored values.
#include "platform/runtime/System.h"

namespace fs {

class SettingsApplier final : public System {
 public:
  void PreUpdate(float dt) override;
};

}  // namespace fs
