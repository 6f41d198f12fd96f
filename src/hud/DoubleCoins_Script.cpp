/*
 * Both handlers forward to the mission's SceneUIManager; completion does nothing when no instance
 * exists.
 */
#include "hud/DoubleCoins_Script.h"

#include "mission/SceneUIManager.h"

namespace fs {

void DoubleCoins_Script::DoubleCoins_Reward() { SceneUIManager::ShowRewardedFor("Double"); }

void DoubleCoins_Script::RewardedVideoComplete() {
  if (SceneUIManager* ui = SceneUIManager::instance.get()) ui->RewardedVideoComplete();
}

}  // namespace fs
