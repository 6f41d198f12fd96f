#include "hud/HudTextSize.h"

#include "core/GameSettings.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace fs {
namespace {

// The point of its rectangle a text's alignment keeps: its left, middle or right, and its top,
// middle or bottom (y up).
glm::vec2 HeldPoint(TextAnchor alignment) {
  const int a = static_cast<int>(alignment);
  return {0.5f * static_cast<float>(a % 3), 1 - 0.5f * static_cast<float>(a / 3)};
}

}  // namespace

void HudTextSize::Add(Text& text, bool spread) {
  RectTransform& rect = text.rectTransform();
  entries_.push_back({&rect, &text, rect.anchoredPosition, rect.sizeDelta, HeldPoint(text.alignment), text.fontSize,
                      text.minSize, text.maxSize, spread});
  Apply(applied_);
}

void HudTextSize::AddPanel(RectTransform& panel, bool spread) {
  entries_.push_back({&panel, {}, panel.anchoredPosition, panel.sizeDelta, {0.5f, 0.5f}, 0, 0, 0, spread});
  Apply(applied_);
}

void HudTextSize::Update() {
  if (const float scale = GameSettings::Get(Setting::HudTextSize); scale != applied_) Apply(scale);
}

void HudTextSize::Apply(float scale) {
  applied_ = scale;
  for (const Entry& e : entries_) {
    RectTransform* rect = e.rect.get();
    if (!rect) continue;
    const glm::vec2 size = e.size * scale;
    const glm::vec2 position = e.spread ? e.position * scale : e.position;
    // The held point stays where it was laid out: the pivot moves by the growth times how far
    // the pivot lies from that point.
    rect->anchoredPosition = position + (rect->pivot - e.fixed) * (size - e.size);
    rect->sizeDelta = size;
    if (Text* text = e.text.get()) {
      text->fontSize = e.fontSize * scale;
      text->minSize = e.minSize * scale;
      text->maxSize = e.maxSize * scale;
    }
  }
}

}  // namespace fs
