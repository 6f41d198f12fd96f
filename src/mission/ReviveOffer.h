#pragma once
// The low-health revive offer: play freezes under a pop-up that offers full health for a
// rewarded video; it is offered once until a revive re-arms it.
#include "platform/object/Ref.h"

namespace fs {

class FPSPlayer;
class SceneObject;

class ReviveOffer {
 public:
  Ref<SceneObject> healthPopup;

  /// Freezes play and shows the offer.
  void Offer() const;
  /// Declined: hides the offer and resumes play.
  void Decline() const;
  /// The video ran to its end: full health, the offer armed again, play resumes.
  void Grant(const Ref<FPSPlayer>& player) const;
};

}  // namespace fs
