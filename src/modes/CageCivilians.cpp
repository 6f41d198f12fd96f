#include "modes/CageCivilians.h"

#include "core/Constants.h"
#include "core/MissionOutcome.h"
#include "modes/CivilianController.h"
#include "platform/animation/Animator.h"
#include "platform/object/SceneObject.h"

namespace fs {

void CageCivilians::OpenCageDoor() {
  // 1. The door swings open and the lock takes no more shots.
  if (m_cageDoor_Animator) m_cageDoor_Animator->SetBool("Open", true);
  if (detectionCollider_GB) detectionCollider_GB->SetActive(false);
  // 2. The people run once the door is out of their way.
  StartRoutine("RunCivilians", RunCivilians());
  // 3. The level's condition.
  Constants::freeCivilians = true;
  // 4. Freed after the last enemy: the level is won.
  if (Constants::totalEnemies == Constants::killCounter) {
    if (MissionOutcome* mission = MissionOutcome::Current()) mission->GameComplete();
  }
}

Routine CageCivilians::RunCivilians() {
  co_await Seconds(kRunDelay);
  for (const Ref<CivilianController>& civilian : m_civilianControllers) {
    if (civilian) civilian->RunCivilian();
  }
}

}  // namespace fs
