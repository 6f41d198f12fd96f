#pragma once
// The settings screen's rows, each bound to one setting: a slider over the setting's range, a
// switch button that turns it on and off, or a choice button that steps through named values. Each shows the stored value whenever its page
// opens, and stores a change the moment the player makes it; the readers of the setting take
// it from the next frame on.
#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Button;
class PhraseLabel;
class Slider;
class Text;

/// Sits on the slider's object; the slider is made over the setting's range (whole steps for
/// a whole setting).
class SettingSlider : public Behaviour {
 public:
  /// Ties `slider` to `setting` from now on (a page built hidden still stores a change);
  /// `valueText`, when given, shows the value in words: a share of full ("80%") for volumes,
  /// whole degrees, else one decimal.
  void Bind(Setting setting, Slider& slider, Text* valueText);
  void OnEnable() override;

 private:
  void ShowValue(float value) const;

  Setting setting_ = Setting::LookSensitivity;
  Ref<Slider> slider_;
  Ref<Text> valueText_;
};

/// Sits on the switch button's object.
class SettingSwitch : public Behaviour {
 public:
  /// Ties `button` to `setting`: each click turns it over; `valueLabel` shows the phrase "On"
  /// or "Off" in the current language.
  void Bind(Setting setting, Button& button, PhraseLabel& valueLabel);
  void OnEnable() override;

 private:
  void ShowValue() const;

  Setting setting_ = Setting::InvertLook;
  Ref<PhraseLabel> valueLabel_;
};

/// Sits on the choice button's object; the setting's whole values 0, 1, 2 ... are the options.
class SettingChoice : public Behaviour {
 public:
  /// Ties `button` to `setting`: each click takes the next option, after the last the first;
  /// `valueLabel` shows the option's phrase (`options[value]`) in the current language.
  void Bind(Setting setting, Button& button, PhraseLabel& valueLabel, std::vector<std::string> options);
  void OnEnable() override;

 private:
  void ShowValue() const;

  Setting setting_ = Setting::Quality;
  Ref<PhraseLabel> valueLabel_;
  std::vector<std::string> options_;
};

}  // namespace fs
