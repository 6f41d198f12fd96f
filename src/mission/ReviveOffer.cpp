/*
 * Freezes play for the revive offer and restores it on either answer. `Constants::oneTime` is
 * false once the offer is made; `Decline` leaves it so, and `Grant` sets it again.
 */
#include "mission/ReviveOffer.h"

#include "core/Constants.h"
#include "mission/ShowIf.h"
#include "platform/time/Time.h"
#include "player/kit/FPSPlayer.h"

namespace fs {

void ReviveOffer::Offer() const {
  Time::SetTimeScale(0);
  Show(healthPopup, true);
  Constants::oneTime = false;
}

void ReviveOffer::Decline() const {
  Time::SetTimeScale(1);
  Show(healthPopup, false);
}

void ReviveOffer::Grant(const Ref<FPSPlayer>& player) const {
  if (player) player->hitPoints = 100;
  Constants::oneTime = true;
  Show(healthPopup, false);
  Time::SetTimeScale(1);
}

}  // namespace fs
