#pragma once
// The grenade shop of the gun panel: up to 10 grenades, each dearer by half the base price
// than the one before (the rise is not stored: it starts again with every menu scene).
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Button;
class Image;
class Text;

class GrenadePanel_ViewPresenter : public Behaviour {
 public:
  static constexpr int kMaxGrenades = 10;

  /// Base price of a grenade, in coins.
  int grenadePrice = 100;
  /// Grows by 0.5 with each grenade bought.
  float grenadePriceMultiplier = 1;
  int grenadeAmount = 0;
  Ref<Button> btn_grenadeBuy;
  /// "3 / 10" and "PRICE : 150".
  Ref<Text> text_grenadeCounter;
  Ref<Text> text_grenadePrice;
  /// Fill = grenades / 10.
  Ref<Image> grenadeFillImage;

  void Start() override;

  void Buy_Grenade();

 private:
  void WritePrice();
  void WriteCount();
};

}  // namespace fs
