/*
 * Looks up the selected language in a fixed table on every update and copies the matching string
 * into the text beside it, so a language change shows at the next update.
 */
#include "frontend/LocalizationGeneric.h"

#include <string_view>
#include <utility>

#include "platform/object/SceneObject.h"
#include "platform/ui/Text.h"

namespace fs {

void LocalizationGeneric::Update() {
  // Pairs each name with a pointer to the member holding its string. The comparison is exact, so
  // "english" finds nothing, and a new language needs both a member and a row here.
  static constexpr std::pair<std::string_view, std::string LocalizationGeneric::*> kStrings[] = {
      {"English", &LocalizationGeneric::englishText},       {"German", &LocalizationGeneric::germanText},
      {"Arabic", &LocalizationGeneric::arabicText},         {"Chinese", &LocalizationGeneric::ChineseText},
      {"Portuguese", &LocalizationGeneric::PortugueseText}, {"Spanish", &LocalizationGeneric::SpanishText},
      {"Russian", &LocalizationGeneric::RussianText},       {"Japanese", &LocalizationGeneric::JapaneseText},
      {"Hindi", &LocalizationGeneric::hindiText},           {"French", &LocalizationGeneric::FrenchText},
      {"Korean", &LocalizationGeneric::koreanText},
  };
  Text* text = GetComponent<Text>();
  if (!text) return;
  for (const auto& [name, field] : kStrings) {
    if (name == selectedLanguage) {
      text->text = this->*field;
      return;
    }
  }
}

}  // namespace fs
