/*
 * Drives the claim pop-up: OfferedOn looks the level up in a table, Open shows the offer, and
 * Claim hands over the gun index and swaps the buttons.
 */
#include "mission/WeaponClaim.h"

#include "mission/ShowIf.h"
#include "platform/ui/Image.h"

namespace fs {

bool WeaponClaim::OfferedOn(int levelIndex) const {
  // The bounds come first, so with three entries index 3 gives false without reading the list.
  return levelIndex >= 0 && levelIndex < static_cast<int>(isClaimWeaponLevel.size()) && isClaimWeaponLevel[levelIndex];
}

void WeaponClaim::Open() const {
  Show(claimWeaponPopup, true);
  // An index outside the picture list still opens the pop-up, just without a picture.
  if (whichWeaponTo_Claim >= 0 && whichWeaponTo_Claim < static_cast<int>(weaponImages.size())) {
    if (const Ref<Image>& picture = weaponImages[whichWeaponTo_Claim]) picture->gameObject().SetActive(true);
  }
}

void WeaponClaim::Claim(const MissionScreenLinks& links, bool storyScene) const {
  if (links.setClaimedGun) links.setClaimedGun(whichWeaponTo_Claim);
  if (storyScene && links.initialiseWeapons) links.initialiseWeapons();
  Show(cancel_Button, false);
  Show(watchVideo_Button, false);
  Show(continue_Button, true);
  SetText(descriptionText, kClaimedText);
}

}  // namespace fs
