#pragma once
// The armour shop of the gun panel: buy one body armour for 500 coins, and upgrade its level
// from 1 to 5 at 100 coins times the current level a step.
#include <string>

#include <glm/glm.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Button;
class Image;
class Text;

/// How a shop button looks: its colour and its label.
/// A face of the buy-armour button: its colour and the phrase key of its caption, followed by
/// the armour's price when `withPrice` is set.
struct ButtonFace {
  glm::vec4 color{1};
  std::string phrase;
  bool withPrice = false;
};

class ArmorPanel_ViewPresenter : public Behaviour {
 public:
  /// Coins an armour costs.
  static constexpr int kArmorCost = 500;
  static constexpr int kMaxUpgrade = 5;

  /// Base price of an upgrade step, in coins.
  int armorPrice = 100;
  /// Armour level, 1 to 5.
  int currentUpgrade = 1;
  bool armorEquipped = false;
  Ref<Button> btn_equipArmor;
  Ref<Button> btn_upgradeArmor;
  /// Faces of the buy button when the armour is owned and when it is not.
  ButtonFace img_equipped{{0.25f, 0.6f, 0.3f, 1}, "Equipped"};
  ButtonFace img_equip{{0.85f, 0.55f, 0.15f, 1}, "Buy", true};
  /// Fill = level / 5.
  Ref<Image> img_armorDurabilityFill;
  Ref<Text> text_armorPrice;

  void OnEnable() override;

  void Equip_Armor();
  void Upgrade_Armor();

 private:
  void SetFace(const ButtonFace& face);
  void WritePrice();
};

}  // namespace fs
