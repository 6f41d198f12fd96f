#pragma once
// Puts the player's settings that belong to no scene object into the runtime's facilities
// before each frame's game code: the master, music and effects volumes onto the mixer's buses,
// the sticks' dead zone and curve onto the input, the frame cap and vertical sync onto the clock, and a changed render quality or full-screen
// choice onto the renderer and its window. Taken every frame, so a change on the settings
// screen applies at once and a relaunched runtime starts with the stored values.
#include "platform/runtime/System.h"

namespace fs {

class SettingsApplier final : public System {
 public:
  /// Takes the quality and full-screen choice as stored now as already applied: the program
  /// opened its window with them, or with what its command line asked for instead, which then
  /// holds until the player picks another on the settings screen.
  SettingsApplier();
  void PreUpdate(float dt) override;

 private:
  int quality_;
  bool fullScreen_;
};

}  // namespace fs
