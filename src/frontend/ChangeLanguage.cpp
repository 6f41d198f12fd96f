/*
 * Applies a language in one pass: the localisation service is switched first, then the name it
 * reports is stored, the ticks are set and the labels rewritten. Start feeds a stored preference
 * through the same path, so a restart and a button press give the same result.
 */
#include "frontend/ChangeLanguage.h"

#include <optional>
#include <utility>

#include "platform/object/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/localization/Languages.h"
#include "platform/services/localization/LocalizationService.h"
#include "platform/ui/Text.h"

namespace fs {

void ChangeLanguage::Start() {
  if (Prefs::HasKey("Language")) {
    Change_Language(Prefs::GetString("Language"));
  } else {
    Prefs::SetString("Language", "English");
  }
}

void ChangeLanguage::Change_Language(const std::string& language) {
  Localization::SetCurrentLanguage(language);
  // What the service reports, not the name asked for: an unknown name keeps the previous one.
  Prefs::SetString("Language", Localization::CurrentLanguage());
  // Looked up from the requested name, not the stored one, so an unknown name gives no index and
  // no tick matches. With index 2, only tickImages[2] is shown.
  const std::optional<int> chosen = LanguageIndex(language);
  for (size_t i = 0; i < tickImages.size(); ++i) {
    if (tickImages[i]) tickImages[i]->SetActive(chosen && static_cast<size_t>(*chosen) == i);
  }
  Update_Text();
}

void ChangeLanguage::Update_Text() {
  // Holds the addresses of the label members, so the loop can test each one and skip those left
  // unset; several labels share a key.
  const std::pair<Ref<Text>*, const char*> labels[] = {
      {&playMainMenu, "Play"},
      {&setting, "Option"},
      {&moreApps, "MoreApps"},
      {&rateUS, "RateUs"},
      {&backGunSelection, "BackGunSelection"},
      {&backLevelSelection, "LevelSelectionBack"},
      {&buy, "Buy"},
      {&yes, "Yes"},
      {&no, "No"},
      {&exitText, "Would You Like To Exit"},
      {&playLevelSelection, "Play"},
      {&playGunSelection, "Play"},
      {&reload, "Reload"},
      {&reload1, "Reload"},
      {&reload2, "Reload"},
      {&zoom, "Zoom"},
      {&zoom1, "Zoom"},
      {&zoom2, "Zoom"},
      {&damage, "Damage"},
      {&damage1, "Damage"},
      {&damage2, "Damage"},
      {&ammo, "Ammo"},
      {&ammo1, "Ammo"},
      {&ammo2, "Ammo"},
      {&totalEnemies, "Total Enemies"},
      {&Level1, "Level"},
      {&Objectives, "Objectives"},
      {&tips, "Tips"},
      {&maximum_reward, "Maximum Reward"},
      {&level, "Level"},
  };
  for (const auto& [label, key] : labels) {
    if (*label) (*label)->text = Localization::GetTranslation(key);
  }
}

}  // namespace fs
