#pragma once
// A UI text that carries its own string in each of the eleven languages and shows the one of
// `selectedLanguage`, on the same object as the text.
#include <string>

#include "core/Constants.h"
#include "platform/object/Behaviour.h"

namespace fs {

class LocalizationGeneric : public Behaviour {
 public:
  /// The language whose string every such text shows; the screens leave it at "English".
  static inline std::string& selectedLanguage = Constants::session.selectedLanguage;

  std::string englishText = "eng";
  std::string arabicText = "eng";
  std::string ChineseText = "eng";
  std::string FrenchText = "eng";
  std::string germanText = "eng";
  std::string hindiText = "eng";
  std::string JapaneseText = "eng";
  std::string koreanText = "eng";
  std::string PortugueseText = "eng";
  std::string RussianText = "eng";
  std::string SpanishText = "eng";

  /// Writes the string of `selectedLanguage` into the text; other names change nothing.
  void Update() override;
};

}  // namespace fs
