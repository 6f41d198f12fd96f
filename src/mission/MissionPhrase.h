#pragma once
// A mission text in the player's language: the levels' briefings, mission lines and objectives
// are keyed by their English wording (the mission phrase tables beside the menus' ones), and
// the text on this component's object shows the current language's wording of its key,
// rewritten when the language changes mid-mission.
#include <string>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Text;

class MissionPhrase : public Behaviour {
 public:
  /// The English text; empty shows nothing.
  std::string key;

  void OnEnable() override;
  void Update() override;
  /// Writes the text now, in the current language.
  void Refresh();

 private:
  int shownLanguage_ = -1;  // the language the text was written in
};

/// Makes `text` show `english` in the current language from now on; nothing when `text` is
/// unset (a scene that has no such text).
void ShowPhrase(const Ref<Text>& text, std::string english);

}  // namespace fs
