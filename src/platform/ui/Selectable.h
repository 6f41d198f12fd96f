#pragma once
// Base of the controls a player presses: buttons, sliders, toggles. A selectable that is not
// interactable ignores presses (it still stops pointers from reaching what lies beneath) and
// tints its graphic with `disabledColor`; while pressed it is tinted `pressedColor`.
#include <glm/glm.hpp>

#include "platform/event/Event.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

namespace fs {

class Selectable : public PointerHandler {
 public:
  glm::vec4 normalColor{1};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  /// The graphic tinted by state; the graphic on the same object when not set.
  Ref<Graphic> targetGraphic;

  /// A pointer went down on it (the first, when several are).
  Event<> onPointerDown;
  /// The last pointer holding it lifted, wherever it was, or the press was cancelled.
  Event<> onPointerUp;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  /// Interactable, enabled, active, and allowed by the canvas groups above.
  bool IsInteractable() const { return interactable_ && PointerHandler::AcceptsPointer(); }
  bool isPressed() const { return pressCount_ > 0; }
  /// The tint of the current state.
  glm::vec4 StateColor() const;

  bool AcceptsPointer() const override { return IsInteractable(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event, bool over) override;

 protected:
  Selectable() = default;

 private:
  bool interactable_ = true;
  int pressCount_ = 0;
};

}  // namespace fs
