#pragma once
// The enemies the special glasses show: every living enemy of the level (soldiers, gunners,
// runners and path enemies, those sent in later too) has its looks marked with a
// `TargetRenderer`, so that with the glasses on they are drawn outlined through walls. The
// looks carry no colliders, so the enemies' hit boxes stay as they are.
#include "platform/object/Behaviour.h"

namespace fs {

class SceneObject;

class MarkedTargets : public Behaviour {
 public:
  /// Seconds between two looks for enemies not yet marked.
  static constexpr float kInterval = 0.5f;

  /// Marks the looks under `enemy` that are not marked yet; how many it marked.
  static int Mark(SceneObject& enemy);

  void Update() override;

 private:
  float untilNext_ = 0;
};

}  // namespace fs
