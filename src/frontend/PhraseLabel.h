#pragma once
// A menu text in the current language: it shows the translation of its phrase key, with an
// argument put in place of "{}" ("CHAPTER {}" -> "CHAPTER 2"), and rewrites itself when the
// language changes, so every text of a screen follows the language chooser, not only the
// ones the chooser binds.
#include <functional>
#include <string>

#include "platform/object/Behaviour.h"

namespace fs {

class Text;

class PhraseLabel : public Behaviour {
 public:
  std::string key;
  /// Put in place of the first "{}" of the translation.
  std::string argument;
  /// When set, builds the whole text instead of `key` and `argument` (texts made of several
  /// phrases).
  std::function<std::string()> compose;

  void OnEnable() override;
  void Update() override;

  /// Writes the text now, in the current language.
  void Refresh();
  /// The translation of `key` with `argument` in place of its "{}".
  static std::string Fill(std::string_view key, std::string_view argument);

 private:
  int shownLanguage_ = -1;  // index of the language the text was written in
};

/// Makes `text` show `key` (with `argument`) in the current language from now on.
PhraseLabel& Translate(Text& text, std::string key, std::string argument = {});

}  // namespace fs
