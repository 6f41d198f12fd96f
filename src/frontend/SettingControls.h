#pragma once
// The settings screen's rows, each bound to one setting: a slider over the setting's range, or
// a switch button that turns it on and off. Each shows the stored value whenever its page
// opens, and stores a change the moment the player makes it; the readers of the setting take
// it from the next frame on.
#include "core/GameSettings.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Button;
class PhraseLabel;
class Slider;
class Text;

/// The slider is made over the setting's range (whole steps for a whole setting).
class SettingSlider : public Behaviour {
 public:
  Setting setting = Setting::LookSensitivity;
  Ref<Slider> slider;
  /// The value in words: a share of full ("80%") for volumes, whole degrees, else one decimal.
  Ref<Text> valueText;

  void Start() override;
  void OnEnable() override;

 private:
  void ShowValue(float value) const;
  bool listening_ = false;
};

class SettingSwitch : public Behaviour {
 public:
  Setting setting = Setting::InvertLook;
  Ref<Button> button;
  /// Shows the phrase "On" or "Off" in the current language.
  Ref<PhraseLabel> valueLabel;

  void Start() override;
  void OnEnable() override;

 private:
  void ShowValue() const;
  bool listening_ = false;
};

}  // namespace fs
