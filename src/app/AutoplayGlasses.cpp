// The playtester puts the special glasses on as soon as a level shows their button, by
// pressing it as a player's finger would, and keeps them on: the enemies it looks for then
// show through the trees and walls.
#include "app/Autoplay.h"

#include "core/Constants.h"

namespace fs {

void Autoplay::WearGlasses() {
  if (!Constants::transparent) PressIfShown("Glasses");
}

}  // namespace fs
