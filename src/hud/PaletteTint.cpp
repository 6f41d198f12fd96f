#include "hud/PaletteTint.h"

#include "platform/kits/minimap/MinimapItem.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/Image.h"

namespace fs {

void PaletteTint::Update() {
  const glm::vec4 colour = PaletteColour(role);
  if (auto* item = GetComponent<MinimapItem>()) item->color = colour;
  if (auto* image = GetComponent<Image>()) image->color = colour;
}

}  // namespace fs
