#pragma once
// Types the mission text into its own text one character at a time, in real time so the
// frozen briefing still types; a "/" in the text starts a new line. It types the player's
// language's wording, one whole character (code point) at a time so that no frame shows half
// of a multi-byte letter, and a language switch shows the new wording whole at once.
#include <string>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Text;

class UITextTypeWriter : public Behaviour {
 public:
  /// Real seconds per character.
  float speed = 0.05f;
  /// The text on this object.
  Ref<Text> txt;
  /// What is typed, in English: the key of the wording typed.
  std::string story;

  /// Real seconds before typing starts.
  static constexpr float kStartDelay = 0.5f;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Routine BeginTyping();
  Routine PlayText();
  /// The wording of `story` in the current language, "/" turned into line breaks.
  std::string Wording();

  int typedLanguage_ = -1;  // the language being typed or shown; -1 before typing starts
};

}  // namespace fs
