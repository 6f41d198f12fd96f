#pragma once
// The colours that tell friend from foe at a glance (the minimap's markers, the reticle over a
// target, the health bar), in the standard set and in presets for the three common kinds of
// colour blindness. The presets take their hues from the Okabe–Ito set, whose colours stay
// apart for deuteranopes, protanopes and tritanopes alike, and give each role a different
// lightness as well, so no role leans on hue alone.
#include <glm/glm.hpp>

namespace fs {

/// What a colour marks.
enum class PaletteRole {
  Enemy,      // the reticle over a soldier, a path enemy or a zombie
  Zombie,     // a zombie's minimap marker (its own colour in the standard set, the enemy's in the presets)
  Pickup,     // the reticle over a gun lying on the ground
  Objective,  // the bomb, the course gates: markers the player heads for
  Player,     // the player's own marker
  Health,     // the health bar's fill
  Soldier,    // an enemy soldier's minimap marker
  Companion,  // a friendly soldier's minimap marker
};

/// The ColourPreset setting's values.
enum class ColourPreset { Standard, Deuteranopia, Protanopia, Tritanopia };

/// Straight-alpha colour of `role` in `preset`.
glm::vec4 PaletteColour(PaletteRole role, ColourPreset preset);
/// The same in the preset the player chose.
glm::vec4 PaletteColour(PaletteRole role);

}  // namespace fs
