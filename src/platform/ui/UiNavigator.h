#pragma once
// Walking the screen's controls with the arrow keys, the pad's d-pad or its left stick, and
// pressing the one in focus with Enter or the pad's A: every menu, dialogue and panel works
// without a pointer, so a player on a sofa with a pad never has to reach for the mouse.
//
// It acts only while the game leaves the pointer free (a menu or a dialogue shows; in play
// the same keys and buttons move and fire). The first direction press shows the focus ring
// on the control nearest the top left of what can be pressed; each further one moves it to
// the nearest control that way. Holding a direction repeats after a pause. A press goes
// through the UI's own pointer route at the control's press point, so a covered or locked
// control never fires, as for a finger. When the focus goes (locked, hidden, covered by a
// dialogue) it moves to the nearest control that can be pressed. Moving the mouse or touching hides the ring; the focus
// is kept for the next key. On a focused slider, left and right step its value.
#include "platform/object/Ref.h"
#include "platform/runtime/System.h"
#include "platform/ui/UiSystem.h"

namespace fs {


class UiNavigator final : public System {
 public:
  /// The named inputs read, with the default map's bindings.
  static constexpr const char* kHorizontal = "UI Horizontal";  // arrows, d-pad, left stick
  static constexpr const char* kVertical = "UI Vertical";
  static constexpr const char* kSubmit = "Submit";  // Enter, the pad's A

  /// A direction held this long starts repeating, then every `kRepeatInterval` (real time:
  /// a paused game still navigates).
  static constexpr float kRepeatDelay = 0.45f;
  static constexpr float kRepeatInterval = 0.15f;
  /// How far a stick must lean to count as a direction.
  static constexpr float kStickThreshold = 0.5f;
  /// A focused slider moves by this share of its range a step.
  static constexpr float kSliderStep = 0.1f;

  void PollInput() override;

  /// The control in focus, or null.
  Selectable* focused() const { return focused_.get(); }
  bool ringShown() const { return ringShown_; }

 private:
  enum class Direction { None, Left, Right, Up, Down };

  Direction ReadDirection() const;
  /// Whether a held direction fires this frame (its first frame, then the repeats).
  bool Fires(Direction d, float realDelta);
  void Move(Direction d, const std::vector<UiSystem::Pressable>& controls);
  void Hide(UiSystem& ui);

  Ref<Selectable> focused_;
  glm::vec2 lastPoint_{0};  // where the focus was last seen, for finding its successor
  bool ringShown_ = false;
  Direction held_ = Direction::None;
  float heldFor_ = 0;
  float nextRepeat_ = 0;
};

}  // namespace fs
