#pragma once
// The double-coins offer of the completion dialogue: its pop-up and the button that starts the
// video; once the reward is paid, both go.
#include "platform/object/Ref.h"

namespace fs {

class Button;
class SceneObject;

class DoubleCoinsOffer {
 public:
  Ref<SceneObject> rewardedPopup;
  Ref<Button> doubleCoinsButton;

  void Open() const;
  /// Declined with the cross: the pop-up goes, play resumes, and the revive offer is spent.
  void Decline() const;
  /// The reward is paid: the pop-up and the button go.
  void Close() const;
};

}  // namespace fs
