#include "frontend/PhraseLabel.h"

#include "frontend/Phrases.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/Text.h"

namespace fs {

void PhraseLabel::OnEnable() { Refresh(); }

void PhraseLabel::Update() {
  // A language switch happens on a tap, so an index compared per frame is all it costs.
  if (Localization::CurrentLanguageIndex() != shownLanguage_) Refresh();
}

void PhraseLabel::Refresh() {
  shownLanguage_ = Localization::CurrentLanguageIndex();
  if (auto* text = GetComponent<Text>()) text->text = compose ? compose() : Fill(key, argument);
}

std::string PhraseLabel::Fill(std::string_view key, std::string_view argument) {
  std::string text = Translation(key);
  if (const size_t at = text.find("{}"); at != std::string::npos) text.replace(at, 2, argument);
  return text;
}

PhraseLabel& Translate(Text& text, std::string key, std::string argument) {
  auto& label = text.gameObject().AddComponent<PhraseLabel>();
  label.key = std::move(key);
  label.argument = std::move(argument);
  label.Refresh();
  return label;
}

}  // namespace fs
