#pragma once
// The civilians' cage. Shooting its lock (a collider on layer 16) opens the door; the people
// inside run off 1.5 s later and the level's condition of freeing them is met. Opening it once
// every enemy is down completes the level.
#include <vector>

#include "platform/object/Ref.h"
#include "core/HitTargets.h"

namespace fs {

class Animator;
class CivilianController;
class SceneObject;

class CageCivilians : public CageTarget {
 public:
  /// The people in the cage.
  std::vector<Ref<CivilianController>> m_civilianControllers;
  /// The door; bool parameter "Open".
  Ref<Animator> m_cageDoor_Animator;
  /// The lock's hit volume, switched off when the door opens.
  Ref<SceneObject> detectionCollider_GB;

  /// Seconds from the door opening to the civilians running.
  static constexpr float kRunDelay = 1.5f;

  void OpenCageDoor() override;

 private:
  Routine RunCivilians();
};

}  // namespace fs
