#pragma once
// The settings screen's Keys page: a key button and a pad button for every rebindable action
// (core/ControlBindings). Pressing one listens for the next key or pad button, gives it to the
// action and puts it into the input map at once; a control another action had is swapped and
// the page says with which, a control kept for moving and menus is refused with a word why.
// Escape (or the pad's Back) stops listening and keeps what was there.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ControlBindings.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Button;
class PhraseLabel;
class Text;

class KeyBindingsPage : public Behaviour {
 public:
  enum class Slot { Key, Pad };
  /// Where the page tells what a press did ("Swapped with Crouch"); empty while all is well.
  Ref<PhraseLabel> status;
  /// The actions this page lists; its reset puts back theirs only.
  ActionGroup group = ActionGroup::OnFoot;

  /// Makes `button` the `slot` control of `action`: its label shows the control, a click listens.
  void AddButton(std::string action, Slot slot, Button& button);
  /// Every action of the page's group back to its default controls.
  void ResetAll();
  /// Whether a button is waiting for a control.
  bool listening() const { return listening_ >= 0; }

  void Update() override;
  void OnDisable() override;

 private:
  struct Row {
    std::string action;
    Slot slot;
    Ref<Text> label;
  };
  void Listen(int row);
  void Capture(const Row& row);
  void Say(std::string key, std::string action = {});
  void ShowControls() const;

  std::vector<Row> rows_;
  int listening_ = -1;
  int64_t listenFrame_ = -1;
};

/// How a pad button reads on its button: the names on the pad itself ("A", "LB", "START").
std::string PadButtonLabel(int button);

}  // namespace fs
