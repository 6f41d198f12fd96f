#pragma once
// A short note at the foot of the screen that an address did not open (the privacy document,
// the store pages, the feedback mail): the browser reports it, and this shows the phrase
// "could not open the page" in the current language for a few seconds of real time, so it
// also shows over a frozen game. It sits on an object that stays active; the note is a child.
#include <string>

#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class SceneObject;
class Text;

class PageToast : public Behaviour {
 public:
  /// The phrase key shown.
  static constexpr const char* kPhrase = "could not open the page";
  /// Real seconds the note stays up.
  float seconds = 2.5f;
  /// The note (shown while up) and its text.
  Ref<SceneObject> note;
  Ref<Text> text;

  void Awake() override;
  void OnDestroy() override;

  /// Shows the note, or keeps it up for another `seconds` when it is up already.
  void Show();

 private:
  Routine HideLater();

  Event<const std::string&>::ListenerId listener_ = 0;
};

}  // namespace fs
