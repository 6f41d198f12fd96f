#pragma once
// Base of the UI components that take pointers (buttons, sliders, toggles, the on-screen
// joystick and look pad). The UI system gives a pointer that goes down on a raycast target to
// the nearest handler on that object or above it, and keeps sending that handler the
// pointer's drags and its release, wherever the pointer goes, until it lifts.
#include <glm/glm.hpp>

#include "platform/object/Behaviour.h"
#include "platform/ui/RectTransform.h"

namespace fs {

struct PointerEvent {
  /// -1 the mouse, -2 a press made by name or position through the UI system, else a
  /// touch's finger id.
  int pointerId = 0;
  /// Window pixels, origin top left, y down.
  glm::vec2 position{0};
  /// Motion since the last event of this pointer, in pixels.
  glm::vec2 delta{0};
  glm::vec2 pressPosition{0};
};

class PointerHandler : public Behaviour {
 public:
  static constexpr int kMousePointer = -1;
  static constexpr int kScriptedPointer = -2;

  RectTransform& rectTransform() const { return *rect_; }
  /// Whether a pointer may press this handler now. Enabled, on an active object, and not
  /// under a canvas group that is not interactable; subclasses add their own conditions.
  virtual bool AcceptsPointer() const;
  /// Whether the mouse may press this handler; a mouse press it refuses goes to the game
  /// underneath (for the look pad, a trigger pull).
  virtual bool TakesMouse() const { return true; }

  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerDrag(const PointerEvent& /*event*/) {}
  /// `over` is true when the pointer lifted over this handler; false when it lifted
  /// elsewhere, or the press was cancelled (the handler was hidden or disabled meanwhile).
  virtual void OnPointerUp(const PointerEvent& /*event*/, bool /*over*/) {}

 protected:
  PointerHandler();
  /// Whether every canvas group above allowed interaction at the last layout.
  bool groupInteractable() const { return groupInteractable_; }

 private:
  friend class UiSystem;
  Ref<RectTransform> rect_;
  bool groupInteractable_ = true;
};

}  // namespace fs
