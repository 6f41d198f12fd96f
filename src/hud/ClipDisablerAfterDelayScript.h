#pragma once
// One clip of a chain: each time it is shown it waits, hands over to the next clip, and hides.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class SceneObject;

class ClipDisablerAfterDelayScript : public Behaviour {
 public:
  /// Marks the last clip of a chain in the scene; nothing reads it.
  bool is_This_Clip_Last_One_to_Enable_the_Disabled_Things = false;
  /// Seconds of game time the clip stays.
  float timeToDisableThisClip = 3;
  /// The clip shown after this one.
  Ref<SceneObject> EnableNextClip;
  /// A temporary clip: it does not bring the in-house advert button back.
  bool isTemp = false;

  void OnEnable() override;

 private:
  Routine DisableAfterDelay();
};

}  // namespace fs
