#include "player/kit/PathTrigger.h"

#include "core/Constants.h"
#include "core/MissionOutcome.h"
#include "platform/physics/Collider.h"

namespace fs {

void PathTrigger::OnTriggerEnter(Collider& other) {
  // Once: a second collider of the player entering must not count the bomb again.
  if (!onTrigger || bombDefused || !CompareTag("TimeBomb") || !other.CompareTag("Player")) return;
  Constants::CountKills(isEqualTo_Two_Enemies ? 2 : 1);
  if (Constants::killCounter >= Constants::totalEnemies) {
    if (MissionOutcome* mission = MissionOutcome::Current()) mission->GameComplete();
  }
  bombDefused = true;
  onTriggerEvent.Invoke();
}

}  // namespace fs
