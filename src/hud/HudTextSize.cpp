#include "hud/HudTextSize.h"

#include <algorithm>

#include "core/GameSettings.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace fs {

void HudTextSize::Add(Text& text, Fit fit) {
  RectTransform& rect = text.rectTransform();
  entries_.push_back({&rect, &text, rect.anchoredPosition, rect.sizeDelta, text.fontSize, text.minSize, text.maxSize,
                      text.bestFit, fit});
  Apply(applied_);
}

void HudTextSize::AddPanel(RectTransform& panel, Fit fit) {
  entries_.push_back({&panel, {}, panel.anchoredPosition, panel.sizeDelta, 0, 0, 0, false, fit});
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
    const float grown = std::min(scale, std::max(1.0f, e.fit.growth));
    rect->sizeDelta = e.size * grown;
    rect->anchoredPosition = e.fit.spread ? e.position * grown : e.position;
    Text* text = e.text.get();
    if (!text) continue;
    if (e.fit.wraps) {
      text->fontSize = e.fontSize * grown;
      continue;
    }
    // Best fit between the size at 1 (or less, where the text already shrank to fit) and the
    // size asked for; at 1 the text is as it was laid out.
    text->fontSize = e.fontSize * scale;
    text->bestFit = e.bestFit || scale > grown;
    text->maxSize = (e.bestFit ? e.maxSize : e.fontSize) * scale;
    text->minSize = e.bestFit ? e.minSize : std::min(e.fontSize, e.fontSize * scale);
  }
}

}  // namespace fs
