/*
 * Keeps a text object in the current language. `ShowPhrase` attaches the component once and gives
 * it a key; `Update` compares language indexes each frame and looks the key up again only after a
 * change.
 */
#include "mission/MissionPhrase.h"

#include "platform/object/SceneObject.h"
#include "platform/services/localization/LocalizationService.h"
#include "platform/ui/Text.h"

namespace fs {

void MissionPhrase::OnEnable() { Refresh(); }

void MissionPhrase::Update() {
  if (Localization::CurrentLanguageIndex() != shownLanguage_) Refresh();
}

void MissionPhrase::Refresh() {
  shownLanguage_ = Localization::CurrentLanguageIndex();
  if (auto* text = GetComponent<Text>()) text->text = key.empty() ? std::string() : Localization::GetTranslation(key);
}

void ShowPhrase(const Ref<Text>& text, std::string english) {
  if (!text) return;
  SceneObject& object = text->gameObject();
  auto* phrase = object.GetComponent<MissionPhrase>();
  if (!phrase) phrase = &object.AddComponent<MissionPhrase>();
  phrase->key = std::move(english);
  // `Update` doesn't notice a new key, so it has to be written here.
  phrase->Refresh();
}

}  // namespace fs
