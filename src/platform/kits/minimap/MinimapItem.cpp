#include "platform/kits/minimap/MinimapItem.h"

#include <algorithm>

#include "platform/object/SceneObject.h"

namespace fs {
namespace {

std::vector<Ref<MinimapItem>>& Registry() {
  static std::vector<Ref<MinimapItem>> items;
  return items;
}

}  // namespace

void MinimapItem::Awake() {
  auto& items = Registry();
  // Items of a runtime that has ended leave stale entries behind; drop them as we go.
  std::erase_if(items, [](const Ref<MinimapItem>& item) { return !item; });
  items.emplace_back(this);
}

void MinimapItem::OnDestroy() {
  std::erase_if(Registry(), [this](const Ref<MinimapItem>& item) { return !item || item.get() == this; });
}

bool MinimapItem::shown() const { return shown_ && gameObject().activeInHierarchy(); }

const std::vector<Ref<MinimapItem>>& MinimapItem::All() { return Registry(); }

}  // namespace fs
