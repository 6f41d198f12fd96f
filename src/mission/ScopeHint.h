#pragma once
// The first level's scope hint: the zoom button pulses, 5 s in the scope comes on by itself,
// and while `MissionHudController::isTarget` holds, the camera stays on the hint's target until an
// enemy's death ends the moment.
#include "mission/MissionScreenLinks.h"
#include "platform/object/Ref.h"
#include "platform/routine/Routine.h"

namespace fs {

class Animator;
class SceneObject;
class Transform;

class ScopeHint {
 public:
  Ref<SceneObject> zoomButton;
  Ref<Animator> zoomBtn_Animator;
  Ref<Transform> zoomTarget;

  /// On the first level, the zoom button pulses from the start.
  void Arm() const;
  /// 5 s (scaled) in the first level: the scope comes on and the camera is held.
  Routine Load(const MissionScreenLinks& links) const;
  /// Keeps the player's camera on the target while the moment lasts.
  void HoldCamera() const;
};

}  // namespace fs
