/*
 * Checks the player each LateUpdate and heals only the living, so a death stands.
 */
#include "scenes/prefabs/RangeMedic.h"

#include "player/kit/FPSPlayer.h"

namespace fs {

void RangeMedic::LateUpdate() {
  FPSPlayer* body = player.get();
  if (body && !body->dead() && body->hitPoints <= topUpAt) body->HealPlayer(body->maximumHitPoints);
}

}  // namespace fs
