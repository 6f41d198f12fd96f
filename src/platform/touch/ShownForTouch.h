#pragma once
// An on-screen control that belongs to touch: shown and pressable while the player's last input
// was a touch, put away (not drawn, and every pointer passing through it) while the keyboard
// and mouse or a game pad is in use, and back on the next touch, which it then takes. On a
// phone the last input is always a touch, so the control never goes away. It works through a
// canvas group on its object, so the game's own showing and hiding of the control
// (`SetActive`) is left alone. A control may also ask for a condition of its own (`onlyWhile`,
// checked every frame): the on-foot stick and buttons go away while the player rides.
#include <functional>

#include "platform/event/Event.h"
#include "platform/input/InputSystem.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class CanvasGroup;

class ShownForTouch final : public Behaviour {
 public:
  /// Shown only while this also holds (when set), on top of the last input being a touch.
  std::function<bool()> onlyWhile;

  ShownForTouch();
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  bool shown() const { return shown_; }

 private:
  void Apply(InputDevice device);

  Ref<CanvasGroup> group_;
  Event<InputDevice>::ListenerId listener_ = 0;
  bool shown_ = true;
};

}  // namespace fs
