#pragma once
// The weapon-claim pop-up: on the levels that offer it, a free gun the player gets by watching
// a rewarded video; the claim hands the gun to the rig and turns the pop-up into its thanks.
#include <vector>

#include "mission/MissionScreenLinks.h"
#include "platform/object/Ref.h"

namespace fs {

class Image;
class SceneObject;
class Text;

class WeaponClaim {
 public:
  static constexpr const char* kClaimedText = "Congratulations! You Have Claimed This Gun.";

  Ref<SceneObject> claimWeaponPopup;
  Ref<Text> descriptionText;
  Ref<SceneObject> cancel_Button, watchVideo_Button, continue_Button;
  /// Pictures of the guns, by gun index; the offered one shows.
  std::vector<Ref<Image>> weaponImages;
  /// Per level index: whether the level offers the gun.
  std::vector<bool> isClaimWeaponLevel;
  int whichWeaponTo_Claim = 6;

  bool OfferedOn(int levelIndex) const;
  /// Shows the pop-up with the offered gun's picture.
  void Open() const;
  /// Gives the gun; a story scene's rig takes it at once.
  void Claim(const MissionScreenLinks& links, bool storyScene) const;
};

}  // namespace fs
