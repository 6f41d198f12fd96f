#pragma once
// Keeps a marker in the colour of its role in the player's colour preset (core/ColourPalette.h):
// the minimap item or the image on the same object takes it, and takes it again on the frame the
// colour changes, so a preset picked on the settings screen shows at once, in a fight as in the
// menus. Looking the components up only on a change keeps a crowd of soldiers cheap.
#include <optional>

#include <glm/glm.hpp>

#include "core/ColourPalette.h"
#include "platform/object/Behaviour.h"

namespace fs {

class PaletteTint : public Behaviour {
 public:
  PaletteRole role = PaletteRole::Enemy;

  void Update() override;

 private:
  std::optional<glm::vec4> applied_;
};

}  // namespace fs
