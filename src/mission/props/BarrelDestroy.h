#pragma once
// The barrel under the bridge. When it is destroyed during play the bridge is down: on level
// index 3 the broken road shows (and the barrel may count as a kill), and the mission
// controller's bridge rule is told. Tearing the scene down destroys nothing of the bridge.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class SceneObject;

class BarrelDestroy : public Behaviour {
 public:
  /// The broken road shown on level index 3.
  Ref<SceneObject> breakedRoadPlan;
  /// The barrel counts as one enemy of the level.
  bool isEnemyCounter = false;

  void OnDestroy() override;
};

}  // namespace fs
