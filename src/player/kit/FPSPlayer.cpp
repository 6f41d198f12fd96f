#include "player/kit/FPSPlayer.h"

#include "mission/SceneUIManager.h"
#include "platform/log/Log.h"

namespace fs {

void FPSPlayer::ApplyDamage(float damage) {
  if (dead_) return;
  hitPoints -= damage;
  if (hitPoints < 1) Die();
}

void FPSPlayer::Die() {
  dead_ = true;
  Log::Trace("player died");
  if (SceneUIManager* ui = SceneUIManager::instance.get()) ui->GameOver();
}

}  // namespace fs
