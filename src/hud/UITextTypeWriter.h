#pragma once
// Types the mission text into its own text one character at a time, in real time so the
// frozen briefing still types; a "/" in the text starts a new line.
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
  /// What is typed.
  std::string story;

  /// Real seconds before typing starts.
  static constexpr float kStartDelay = 0.5f;

  void Awake() override;
  void Start() override;

 private:
  Routine BeginTyping();
  Routine PlayText();
};

}  // namespace fs
