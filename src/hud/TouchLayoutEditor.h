#pragma once
// The touch layout editor of a mission: a see-through sheet over the whole screen while the
// player arranges the on-screen controls. A finger (or the mouse) that goes down on a control
// picks it and drags it; the size buttons grow and shrink the picked one. Every change is stored
// at once (core/TouchLayout) and the controls' followers show it on the next frame, so the sheet
// only picks and moves.

#include <vector>

#include "hud/TouchLayoutFollower.h"
#include "platform/object/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace fs {

class Image;

class TouchLayoutEditor : public PointerHandler {
 public:
  /// Times the size per press of a size button.
  static constexpr float kSizeStep = 1.15f;

  /// The control being arranged, or none.
  TouchLayoutFollower* picked() const { return picked_.get(); }
  /// Grows (`steps` > 0) or shrinks the picked control.
  void Resize(int steps);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct Ghost {
    Ref<TouchLayoutFollower> control;
    Ref<Image> box;
  };
  Ref<TouchLayoutFollower> picked_;
  // An outline over each control: a player on a mouse or pad sees what he arranges even though
  // the controls themselves are put away while touch is not in use.
  std::vector<Ghost> ghosts_;
};

}  // namespace fs
