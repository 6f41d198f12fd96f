#pragma once
// The language chooser of the settings panel: switches the localisation service's language,
// marks the chosen one with a tick and rewrites the front end's translated labels.
//
// The chosen name is kept under the preference "Language" and re-applied when the chooser
// starts, so the component must sit on an object that is active when the menu starts even
// while its panel is closed.
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Text;

class ChangeLanguage : public Behaviour {
 public:
  /// One tick per language, in the order of `kLanguages`.
  std::vector<Ref<SceneObject>> tickImages;

  // The translated labels, each with the phrase key it shows. Any may be left unset.
  Ref<Text> playMainMenu;        // "Play"
  Ref<Text> setting;             // "Option"
  Ref<Text> moreApps;            // "MoreApps"
  Ref<Text> rateUS;              // "RateUs"
  Ref<Text> backGunSelection;    // "BackGunSelection"
  Ref<Text> backLevelSelection;  // "LevelSelectionBack"
  Ref<Text> buy;                 // "Buy"
  Ref<Text> yes;                 // "Yes"
  Ref<Text> no;                  // "No"
  Ref<Text> exitText;            // "Would You Like To Exit"
  Ref<Text> playLevelSelection;  // "Play"
  Ref<Text> playGunSelection;    // "Play"
  Ref<Text> reload, reload1, reload2;  // "Reload"
  Ref<Text> zoom, zoom1, zoom2;        // "Zoom"
  Ref<Text> damage, damage1, damage2;  // "Damage"
  Ref<Text> ammo, ammo1, ammo2;        // "Ammo"
  Ref<Text> totalEnemies;        // "Total Enemies"
  Ref<Text> Level1;              // "Level"
  Ref<Text> Objectives;          // "Objectives"
  Ref<Text> tips;                // "Tips"
  Ref<Text> maximum_reward;      // "Maximum Reward"
  Ref<Text> level;               // "Level"

  /// Re-applies the stored language; on a first launch stores "English" and leaves the ticks
  /// and the labels' layout texts as they are.
  void Start() override;

  /// Button handler of each language entry. A name the service does not know keeps the stored
  /// language and hides every tick.
  void Change_Language(const std::string& language);
  /// Writes the current language's text of each label's phrase key into it.
  void Update_Text();
};

}  // namespace fs
