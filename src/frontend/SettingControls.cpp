#include "frontend/SettingControls.h"

#include <cmath>

#include <fmt/format.h>

#include "frontend/PhraseLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace fs {

void SettingSlider::Start() {
  if (!slider || listening_) return;
  listening_ = true;
  slider->SetValueWithoutNotify(GameSettings::Get(setting));
  slider->onValueChanged.AddListener([self = Ref<SettingSlider>(this)](float value) {
    if (!self) return;
    self->ShowValue(GameSettings::Set(self->setting, value));
  });
  ShowValue(GameSettings::Get(setting));
}

void SettingSlider::OnEnable() {
  // Another screen (the pause dialogue's slider) may have changed it meanwhile.
  if (slider) slider->SetValueWithoutNotify(GameSettings::Get(setting));
  ShowValue(GameSettings::Get(setting));
}

void SettingSlider::ShowValue(float value) const {
  Text* text = valueText.get();
  if (!text) return;
  const SettingInfo& info = GameSettings::Info(setting);
  if (info.whole) {
    text->text = fmt::format("{}", static_cast<int>(value));
  } else if (info.maximum <= 1) {
    text->text = fmt::format("{}%", static_cast<int>(std::lround(value * 100)));
  } else {
    text->text = fmt::format("{:.1f}", value);
  }
}

void SettingSwitch::Start() {
  if (!button || listening_) return;
  listening_ = true;
  button->onClick.AddListener([self = Ref<SettingSwitch>(this)] {
    if (!self) return;
    GameSettings::Set(self->setting, GameSettings::On(self->setting) ? 0.0f : 1.0f);
    self->ShowValue();
  });
  ShowValue();
}

void SettingSwitch::OnEnable() { ShowValue(); }

void SettingSwitch::ShowValue() const {
  PhraseLabel* label = valueLabel.get();
  if (!label) return;
  label->key = GameSettings::On(setting) ? "On" : "Off";
  label->Refresh();
}

}  // namespace fs
