#include "core/LoadingSlider_Script.h"

#include "platform/object/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/localization/LocalizationService.h"
#include "platform/ui/Text.h"

namespace fs {

void LoadingSlider_Script::Start() {
  const int country = Prefs::GetInt("IsCountrySelected");
  if (country == 2 && German_Logo) German_Logo->SetActive(true);
  if (country == 1 && Russian_Logo) Russian_Logo->SetActive(true);
  StartRoutine("RandomTexts", RandomTexts());
}

Routine LoadingSlider_Script::RandomTexts() {
  // A screen without texts has nothing to rotate.
  while (!randomLoadingTexts.empty()) {
    if (index < 0 || index >= static_cast<int>(randomLoadingTexts.size())) index = 0;
    // A tip that is a phrase key shows in the current language.
    if (randomText_Container) randomText_Container->text = Localization::GetTranslation(randomLoadingTexts[index]);
    index = (index + 1) % static_cast<int>(randomLoadingTexts.size());
    co_await Seconds(1);
  }
}

}  // namespace fs
