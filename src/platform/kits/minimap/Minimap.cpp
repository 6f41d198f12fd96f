/*
 * Redraws the map in LateUpdate by hiding all icons, then placing and showing those of the items
 * that qualify this frame. Icon images are kept in icons_ between frames, made by IconFor on first
 * need and destroyed once their item is gone. MapPosition supplies the placement and needs a
 * target; without one the icons and the marker stay hidden.
 */
#include "platform/kits/minimap/Minimap.h"

#include <algorithm>
#include <cmath>

#include "platform/kits/minimap/MinimapItem.h"
#include "platform/object/SceneObject.h"
#include "platform/object/Transform.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace fs {
namespace {

Image& MakeIcon(Transform& map, const char* name, glm::vec4 color, float size) {
  SceneObject& object = CreateObject(name, &map);
  Image& image = object.AddComponent<Image>();
  image.shape = Image::Shape::Circle;
  image.color = color;
  // Icons take no pointer hits, so they don't block what lies beneath.
  image.raycastTarget = false;
  RectTransform::Of(object).Place({0.5f, 0.5f}, {0, 0}, {size, size});
  return image;
}

}  // namespace

void Minimap::Awake() {
  RectTransform::Of(gameObject());
  targetMarker_ = MakeIcon(transform(), "Target", targetColor, targetSize);
  targetMarker_->gameObject().SetActive(false);
}

void Minimap::SetTarget(Transform* target) { target_ = target; }

// On a 200 by 200 map with worldRadius 60 and no rotation, a point 30 m along +Z from the target
// gives (0, 50). Height is dropped after the rotation.
glm::vec2 Minimap::MapPosition(glm::vec3 world) const {
  if (!target_) return {0, 0};
  glm::vec3 offset = world - target_->position();
  if (rotateWithTarget) offset = glm::inverse(target_->rotation()) * offset;
  const glm::vec2 half = RectTransform::Of(gameObject()).sizeDelta * 0.5f;
  const float radius = std::min(half.x, half.y);
  return glm::vec2(offset.x, offset.z) * (radius / worldRadius);
}

Image& Minimap::IconFor(MinimapItem& item) {
  for (const Icon& icon : icons_) {
    if (icon.item.get() == &item && icon.image) return *icon.image;
  }
  Image& image = MakeIcon(transform(), "Icon", item.color, item.size);
  icons_.push_back({Ref<MinimapItem>(&item), Ref<Image>(&image)});
  return image;
}

Image* Minimap::IconOf(const MinimapItem& item) const {
  for (const Icon& icon : icons_) {
    // LateUpdate leaves undrawn icons inactive, so an active one was drawn.
    if (icon.item.get() == &item && icon.image && icon.image->gameObject().activeSelf()) return icon.image.get();
  }
  return nullptr;
}

void Minimap::LateUpdate() {
  // 1. Icons of items that are gone go with them.
  std::erase_if(icons_, [](const Icon& icon) {
    // If only the image is gone the entry goes too, and IconFor can make a new one.
    if (icon.item && icon.image) return false;
    if (icon.image) Destroy(icon.image->gameObject());
    return true;
  });
  for (const Icon& icon : icons_) icon.image->gameObject().SetActive(false);
  // Set before the early return, so losing the target hides the marker.
  if (targetMarker_) targetMarker_->gameObject().SetActive(static_cast<bool>(target_));
  if (!target_) return;

  // 2. Every shown item in range, or on the rim when it asks to be.
  const glm::vec2 half = RectTransform::Of(gameObject()).sizeDelta * 0.5f;
  const float radius = std::min(half.x, half.y);
  for (const Ref<MinimapItem>& ref : MinimapItem::All()) {
    MinimapItem* item = ref.get();
    // The target's own item is skipped: the marker stands for it.
    if (!item || !item->shown() || &item->transform() == target_.get()) continue;
    glm::vec2 position = MapPosition(item->transform().position());
    // Keeps the whole icon inside: radius 100 and size 12 give 94, so a clamped item at 188 is
    // scaled by 0.5.
    const float rim = radius - item->size * 0.5f;
    const float length = glm::length(position);
    if (length > rim) {
      if (!item->clampToEdge) continue;
      position *= rim / length;
    }
    Image& icon = IconFor(*item);
    icon.color = item->color;
    RectTransform::Of(icon.gameObject()).Place({0.5f, 0.5f}, position, {item->size, item->size});
    icon.gameObject().SetActive(true);
  }
  // 3. The target's marker stays on top.
  if (targetMarker_) targetMarker_->transform().SetAsLastSibling();
}

}  // namespace fs
