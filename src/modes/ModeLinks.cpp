/*
 * Forwards kill counts to the screen and hits to the player, skipping links not set.
 */
#include "modes/ModeLinks.h"

#include <string>

#include "platform/ui/Text.h"

namespace fs {

void ModeLinks::ShowKillCount(int count) const {
  if (Text* text = killCounterText.get()) text->text = std::to_string(count);
}

void ModeLinks::DamagePlayer(const Hit& hit) const {
  if (damagePlayer) damagePlayer(hit);
}

}  // namespace fs
