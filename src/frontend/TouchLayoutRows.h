#pragma once
// The settings screen's Touch layout page: the switch that mirrors the on-screen controls for
// left-handed play, their opacity, and the reset of the whole layout, for the screen's shape
// (core/TouchLayout). Shown again from the store whenever the page opens, since the editor in
// a mission may have changed it.
#include <string>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Button;
class PhraseLabel;
class Slider;

class TouchLayoutRows : public Behaviour {
 public:
  void Bind(Button& mirror, PhraseLabel& mirrorLabel, Slider& opacity, Button& reset);
  void OnEnable() override;
  /// The shape of the screen the page is on.
  static std::string Shape();

 private:
  void Show() const;

  Ref<PhraseLabel> mirrorLabel_;
  Ref<Slider> opacity_;
};

}  // namespace fs
