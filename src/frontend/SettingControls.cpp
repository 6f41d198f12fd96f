/*
 * Ties each settings row to one stored setting. Bind remembers the setting and its widgets, hooks
 * the widget's event and shows the stored value; from then on a change goes to GameSettings first
 * and the display follows from there. OnEnable reads the store again, so a row is right each time
 * its page opens.
 */
#include "frontend/SettingControls.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "frontend/PhraseLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace fs {

void SettingSlider::Bind(Setting setting, Slider& slider, Text* valueText) {
  setting_ = setting;
  slider_ = slider;
  valueText_ = valueText;
  slider.SetValueWithoutNotify(GameSettings::Get(setting));
  // The text shows what Set returns, not the raw slider value. The listener holds a Ref, so a call
  // after this row is gone does nothing.
  slider.onValueChanged.AddListener([self = Ref<SettingSlider>(this)](float value) {
    if (self) self->ShowValue(GameSettings::Set(self->setting_, value));
  });
  ShowValue(GameSettings::Get(setting));
}

void SettingSlider::OnEnable() {
  // Another screen (the pause dialogue's slider) may have changed it meanwhile.
  const float stored = GameSettings::Get(setting_);
  if (Slider* slider = slider_.get()) slider->SetValueWithoutNotify(stored);
  ShowValue(stored);
}

void SettingSlider::ShowValue(float value) const {
  Text* text = valueText_.get();
  if (!text) return;
  const SettingInfo& info = GameSettings::Info(setting_);
  if (info.whole) {
    text->text = fmt::format("{}", static_cast<int>(value));
  } else if (info.maximum <= 1) {
    // Rounded, not cut: 0.798 gives 79.8 and shows as 80%, where a plain cast would show 79%.
    text->text = fmt::format("{}%", static_cast<int>(std::lround(value * 100)));
  } else {
    text->text = fmt::format("{:.1f}", value);
  }
}

void SettingSwitch::Bind(Setting setting, Button& button, PhraseLabel& valueLabel) {
  setting_ = setting;
  valueLabel_ = valueLabel;
  button.onClick.AddListener([self = Ref<SettingSwitch>(this)] {
    if (!self) return;
    GameSettings::Set(self->setting_, GameSettings::On(self->setting_) ? 0.0f : 1.0f);
    self->ShowValue();
  });
  ShowValue();
}

void SettingSwitch::OnEnable() { ShowValue(); }

void SettingSwitch::ShowValue() const {
  PhraseLabel* label = valueLabel_.get();
  if (!label) return;
  label->key = GameSettings::On(setting_) ? "On" : "Off";
  label->Refresh();
}

void SettingChoice::Bind(Setting setting, Button& button, PhraseLabel& valueLabel, std::vector<std::string> options) {
  setting_ = setting;
  valueLabel_ = valueLabel;
  options_ = std::move(options);
  button.onClick.AddListener([self = Ref<SettingChoice>(this)] {
    if (!self || self->options_.empty()) return;
    // With three options, 2 goes to (2 + 1) % 3 = 0. The empty test above keeps the divisor from
    // being zero.
    const int next = (static_cast<int>(GameSettings::Get(self->setting_)) + 1) % static_cast<int>(self->options_.size());
    GameSettings::Set(self->setting_, static_cast<float>(next));
    self->ShowValue();
  });
  ShowValue();
}

void SettingChoice::OnEnable() { ShowValue(); }

void SettingChoice::ShowValue() const {
  PhraseLabel* label = valueLabel_.get();
  if (!label || options_.empty()) return;
  const size_t value = static_cast<size_t>(GameSettings::Get(setting_));
  // A stored value past the end shows the last option: 5 with three options gives index 2. With no
  // options size() - 1 would wrap round, hence the return above.
  label->key = options_[std::min(value, options_.size() - 1)];
  label->Refresh();
}

}  // namespace fs
