#pragma once
// A loading screen's rotating texts and its flag logo.
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Slider;
class Text;

class LoadingSlider_Script : public Behaviour {
 public:
  /// The loading bar (its value is the screen's business, not this component's).
  Ref<Slider> slider;
  Ref<SceneObject> American_Logo;
  Ref<SceneObject> German_Logo;
  Ref<SceneObject> Russian_Logo;
  Ref<Text> randomText_Container;
  std::vector<std::string> randomLoadingTexts;
  /// The next text shown.
  int index = 0;

  /// Shows the flag of the country chosen in the menu, then rotates the texts.
  void Start() override;
  /// Shows the next text, then does it again every second (scaled time) while the screen lives.
  Routine RandomTexts();
};

}  // namespace fs
