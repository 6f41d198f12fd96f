/*
 * Shows and hides the offer's pop-up, with different side effects for declining and for a paid
 * reward.
 */
#include "mission/DoubleCoinsOffer.h"

#include "core/Constants.h"
#include "mission/ShowIf.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"

namespace fs {

void DoubleCoinsOffer::Open() const { Show(rewardedPopup, true); }

void DoubleCoinsOffer::Decline() const {
  // `playerHealth::Update` calls for the revive only while this is set.
  Constants::oneTime = false;
  Show(rewardedPopup, false);
  Time::SetTimeScale(1);
}

void DoubleCoinsOffer::Close() const {
  Show(rewardedPopup, false);
  if (doubleCoinsButton) doubleCoinsButton->gameObject().SetActive(false);
}

}  // namespace fs
