/*
 * Runs the first level's scope hint through one shared flag: Load raises isTarget after its wait,
 * and HoldCamera returns early until then, afterwards turning the player's camera to the target on
 * each call.
 */
#include "mission/ScopeHint.h"

#include "core/Constants.h"
#include "mission/LevelHandler.h"
#include "mission/MissionHudController.h"
#include "platform/animation/Animator.h"
#include "platform/object/SceneObject.h"
#include "platform/object/Transform.h"

namespace fs {

void ScopeHint::Arm() const {
  if (Constants::levelSelected == 0 && zoomBtn_Animator) zoomBtn_Animator->SetEnabled(true);
}

Routine ScopeHint::Load(const MissionScreenLinks& links) const {
  co_await Seconds(5);
  // Tested after the wait, so the level selected five seconds on is what counts.
  if (Constants::levelSelected != 0) co_return;
  if (links.zoomOn) links.zoomOn();
  if (zoomButton) {
    if (auto* animator = zoomButton->GetComponent<Animator>()) animator->SetEnabled(true);
  }
  MissionHudController::isTarget = true;
}

void ScopeHint::HoldCamera() const {
  if (!MissionHudController::isTarget || !zoomTarget) return;
  if (LevelHandler* handler = LevelHandler::instance.get(); handler && handler->playerCamera) {
    handler->playerCamera->LookAt(zoomTarget->position());
  }
}

}  // namespace fs
