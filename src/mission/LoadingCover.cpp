/*
 * Fills the cover's texts and logos from the stored choices; showing the cover itself is a
 * separate call.
 */
#include "mission/LoadingCover.h"

#include <algorithm>
#include <array>

#include "mission/ShowIf.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/services/localization/LocalizationService.h"

namespace fs {
namespace {

// Tips whose text is a phrase key of the localisation tables.
constexpr std::array<const char*, 3> kTranslatedTips = {
    "Take head shots to earn maximum coins...",
    "Buy high specs weapons to save yourself...",
    "Use special glasses to see hidden enemies...",
};

}  // namespace

void LoadingCover::ChooseTip() const {
  if (!tips.empty()) {
    // The size is passed as the upper bound, so the index is valid only because `Range` excludes
    // it.
    std::string tip = tips[Random::Range(0, static_cast<int>(tips.size()))];
    // Matched on the whole text: a tip that differs by one character from its key is shown
    // untranslated.
    if (std::find(kTranslatedTips.begin(), kTranslatedTips.end(), tip) != kTranslatedTips.end()) {
      tip = Localization::GetTranslation(tip);
    }
    SetText(tipsText, tip);
  }
  SetText(loadingText, Localization::GetTranslation("Loading"));
}

void LoadingCover::ShowFlagLogo() const {
  const int country = Prefs::GetInt("IsCountrySelected");
  // An unknown side leaves the logos as they were.
  if (country < 0 || country > 2) return;
  // The `fs::` is needed because the member `Show` hides the free function.
  fs::Show(German_logo, country == 2);
  fs::Show(Russian_Logo, country == 1);
  fs::Show(American_Logo, country == 0);
}

void LoadingCover::Show(bool shown) const { fs::Show(loading, shown); }

}  // namespace fs
