#pragma once
// A key (a named input of the input map) for the button on its object, for a control that has
// no action of its own on the keyboard or the pad: the input's press clicks the button, as a
// tap on it would. The button must be shown (its object active) and interactable, and nothing
// may lie over it: a dialogue's shade keeps the key from it as it keeps a finger. A button
// put away for the device in use (see ShownForTouch) still answers its key.
#include <string>

#include "platform/object/Behaviour.h"

namespace fs {

class ButtonKey final : public Behaviour {
 public:
  std::string inputName;

  void Update() override;
};

}  // namespace fs
