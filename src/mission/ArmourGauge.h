#pragma once
// The body armour on the mission screen: the button that puts an owned armour on, and the bar
// that drains as the armour takes the hits the body would (the body is invulnerable meanwhile).
#include "mission/MissionScreenLinks.h"
#include "platform/object/Ref.h"

namespace fs {

class SceneObject;

class ArmourGauge {
 public:
  /// The bar (its first child is the fill) and the button that puts the armour on.
  Ref<SceneObject> jacket, jacketButton;
  /// Remaining and initial armour strength, hit points.
  float jacketPower = 0;
  float tempJacketPower = 0;

  /// At the mission's start: full `strength`, the button only while an armour is owned and
  /// not yet worn.
  void Start(float strength);
  /// Puts the owned armour on (it is used up); without one, nothing.
  void PutOn(const MissionScreenLinks& links) const;
  /// The armour takes `damage`; once it is gone the body takes hits again.
  void Take(float damage, const MissionScreenLinks& links);
};

}  // namespace fs
