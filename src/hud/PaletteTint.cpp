#include "hud/PaletteTint.h"

#include "platform/kits/minimap/MinimapItem.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/Image.h"

namespace fs {

void PaletteTint::Update() {
  const glm::vec4 colour = PaletteColour(role);
  if (applied_ == colour) return;
  bool tinted = false;
  if (auto* item = GetComponent<MinimapItem>()) {
    item->color = colour;
    tinted = true;
  }
  if (auto* image = GetComponent<Image>()) {
    image->color = colour;
    tinted = true;
  }
  // Nothing to tint yet: look again next frame rather than remember a colour nobody took.
  if (tinted) applied_ = colour;
}

}  // namespace fs
