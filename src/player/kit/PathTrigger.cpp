#include "player/kit/PathTrigger.h"

#include "core/Constants.h"
#include "mission/SceneUIManager.h"
#include "platform/physics/Collider.h"

namespace fs {

void PathTrigger::OnTriggerEnter(Collider& other) {
  // Once: a second collider of the player entering must not count the bomb again.
  if (!onTrigger || bombDefused || !CompareTag("TimeBomb") || !other.CompareTag("Player")) return;
  Constants::CountKills(isEqualTo_Two_Enemies ? 2 : 1);
  if (Constants::killCounter >= Constants::totalEnemies) {
    if (SceneUIManager* ui = SceneUIManager::instance.get()) ui->GameComplete();
  }
  bombDefused = true;
  onTriggerEvent.Invoke();
}

}  // namespace fs
