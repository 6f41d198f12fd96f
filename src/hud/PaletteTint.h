#pragma once
// Keeps a marker in the colour of its role in the player's colour preset (core/ColourPalette.h):
// the minimap item or the image on the same object takes it every frame, so a preset picked on
// the settings screen shows at once, in a fight as in the menus.
#include "core/ColourPalette.h"
#include "platform/object/Behaviour.h"

namespace fs {

class PaletteTint : public Behaviour {
 public:
  PaletteRole role = PaletteRole::Enemy;

  void Update() override;
};

}  // namespace fs
