#include "frontend/SettingControls.h"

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

}  // namespace fs
