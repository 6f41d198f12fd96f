#pragma once
// The loading cover of a mission scene, shown while the next scene loads: the loading line,
// a rotating tip and the flag logo of the player's side.
#include <string>
#include <vector>

#include "platform/object/Ref.h"

namespace fs {

class SceneObject;
class Text;

class LoadingCover {
 public:
  Ref<SceneObject> loading;
  /// The loading line's object (its text is `loadingText`).
  Ref<SceneObject> LoadingImage;
  Ref<SceneObject> American_Logo, Russian_Logo, German_logo;
  std::vector<std::string> tips;
  Ref<Text> tipsText, loadingText;

  /// A tip chosen at random (the phrase-key tips in the current language) and the loading line.
  void ChooseTip() const;
  /// The logo of the side chosen in the menu ("IsCountrySelected").
  void ShowFlagLogo() const;
  void Show(bool shown) const;
};

}  // namespace fs
