#pragma once
// The rate-us prompt shown after every third won level until the player has rated: 1 to 3
// stars open the feedback mail, 4 and 5 the store page, and either way it is not asked again.
#include <string>

#include "platform/object/Ref.h"

namespace fs {

class SceneObject;

class RateUsPrompt {
 public:
  Ref<SceneObject> rateUsPopup;
  /// Addresses opened by the stars: 1 to 3 stars, and 4 or 5.
  std::string feedbackMailLink = "mailto:support@fieldstrike.example?subject=Fieldstrike%20feedback";
  std::string storePageLink = "https://play.google.com/store/apps/details?id=com.fieldstrike.game";

  /// Whether the won level `levelIndex` asks for a rating.
  static bool AsksAfter(int levelIndex);
  void Open() const;
  /// Opens the address of `starNumber` stars and records that the player has rated.
  void Rate(int starNumber) const;
  void Close() const;
};

}  // namespace fs
