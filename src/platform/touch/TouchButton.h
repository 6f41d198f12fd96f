#pragma once
// Makes an on-screen button read as a held named input: while a finger holds the button on
// its object (a Button, or any selectable), `Input::GetButton(inputName)` is true, with its
// down and up edges on the frames the finger lands and lifts. The button's own click
// listeners work as ever.
#include <string>

#include <glm/glm.hpp>

#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"

namespace fs {

class Button;
class Selectable;
class Transform;

class TouchButton final : public Behaviour {
 public:
  std::string inputName = "Fire1";

  bool held() const { return held_; }

  /// A round button of `size` canvas units, anchored and pivoted at `anchor` of `parent`
  /// and `position` from there, labelled `label`, holding `inputName` while pressed.
  static Button& Create(Transform& parent, std::string name, std::string inputName, std::string label,
                        glm::vec2 anchor, glm::vec2 position, float size = 140);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetHeld(bool held);

  Ref<Selectable> selectable_;
  Event<>::ListenerId downId_ = 0;
  Event<>::ListenerId upId_ = 0;
  bool held_ = false;
};

}  // namespace fs
