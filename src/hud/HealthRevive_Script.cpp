/*
 * Both handlers forward to the mission's SceneUIManager; a completion without an instance is
 * dropped.
 */
#include "hud/HealthRevive_Script.h"

#include "mission/SceneUIManager.h"

namespace fs {

void HealthRevive_Script::ReviveHealth_Reward() { SceneUIManager::ShowRewardedFor("Health"); }

void HealthRevive_Script::RewardedVideoComplete() {
  if (SceneUIManager* ui = SceneUIManager::instance.get()) ui->RewardedVideoComplete();
}

}  // namespace fs
