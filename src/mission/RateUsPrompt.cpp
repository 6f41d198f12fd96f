/*
 * Decides when to ask for a rating and opens the address that fits the stars.
 */
#include "mission/RateUsPrompt.h"

#include "mission/ShowIf.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/browser/Browser.h"

namespace fs {

// Index 2 is the third level: (2 + 1) % 3 is 0, so it asks.
bool RateUsPrompt::AsksAfter(int levelIndex) { return (levelIndex + 1) % 3 == 0 && Prefs::GetInt("RateUs") == 0; }

void RateUsPrompt::Open() const { Show(rateUsPopup, true); }

void RateUsPrompt::Rate(int starNumber) const {
  if (starNumber >= 1 && starNumber <= 3) Browser::OpenURL(feedbackMailLink);
  if (starNumber == 4 || starNumber == 5) Browser::OpenURL(storePageLink);
  // Stored for any star number, which ends the asking.
  Prefs::SetInt("RateUs", 1);
}

void RateUsPrompt::Close() const { Show(rateUsPopup, false); }

}  // namespace fs
