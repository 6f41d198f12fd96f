/*
 * Sells one body armour and its level upgrades, paying from the coin balance in _DataManager.
 * OnEnable copies the owned flag and the level into the panel's fields and draws from them; the
 * two button handlers check the stored values, write purchases back and refresh the top panel.
 * Without a _DataManager instance they do nothing.
 */
#include "frontend/ArmorPanel_ViewPresenter.h"

#include <fmt/format.h>

#include "core/_DataManager.h"
#include "frontend/Phrases.h"
#include "frontend/ShopPanel.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace fs {

void ArmorPanel_ViewPresenter::OnEnable() {
  if (!_DataManager::Instance) return;
  armorEquipped = _DataManager::Instance->ArmorEnabled();
  SetFace(armorEquipped ? img_equipped : img_equip);
  if (btn_equipArmor) btn_equipArmor->SetInteractable(!armorEquipped);
  currentUpgrade = _DataManager::Instance->ArmorUpgradeValue();
  // The cast keeps the division in floating point: level 3 of 5 fills 0.6, where integer division
  // would give 0.
  if (img_armorDurabilityFill) img_armorDurabilityFill->fillAmount = static_cast<float>(currentUpgrade) / kMaxUpgrade;
  WritePrice();
}

void ArmorPanel_ViewPresenter::SetFace(const ButtonFace& face) {
  if (!btn_equipArmor) return;
  if (auto* image = btn_equipArmor->GetComponent<Image>()) image->color = face.color;
  // The panel's children are not active yet while it is being shown.
  if (auto* label = btn_equipArmor->GetComponentInChildren<Text>(/*includeInactive=*/true)) {
    label->text = face.withPrice ? fmt::format("{}  {}", Translation(face.phrase), kArmorCost) : Translation(face.phrase);
  }
}

void ArmorPanel_ViewPresenter::WritePrice() {
  if (text_armorPrice) text_armorPrice->text = Translation("PRICE : ") + std::to_string(armorPrice * currentUpgrade);
}

void ArmorPanel_ViewPresenter::Equip_Armor() {
  if (!_DataManager::Instance) return;
  _DataManager& data = *_DataManager::Instance;
  if (data.ArmorEnabled() || data.Coins() < kArmorCost) {
    ShowNotEnoughCoinsAbove(*this);
    return;
  }
  data.SetCoins(data.Coins() - kArmorCost);
  SetFace(img_equipped);
  data.SetArmorEnabled(true);
  armorEquipped = true;
  if (btn_equipArmor) btn_equipArmor->SetInteractable(false);
  RefreshTopPanel();
}

void ArmorPanel_ViewPresenter::Upgrade_Armor() {
  if (!_DataManager::Instance) return;
  _DataManager& data = *_DataManager::Instance;
  // Priced from the level before the step and kept in a local, because currentUpgrade rises below:
  // going from level 2 to 3 costs 100 * 2 = 200 coins.
  const int price = armorPrice * currentUpgrade;
  if (data.Coins() >= price && data.ArmorUpgradeValue() <= kMaxUpgrade - 1) {
    data.SetCoins(data.Coins() - price);
    ++currentUpgrade;
    data.SetArmorUpgradeValue(currentUpgrade);
    if (img_armorDurabilityFill) img_armorDurabilityFill->fillAmount = static_cast<float>(currentUpgrade) / kMaxUpgrade;
    RefreshTopPanel();
  }
  // Runs whether or not a step was bought, so the button and caption follow the level. At level 4
  // with 450 coins, 400 are paid, 50 remain, the level becomes 5 and the button is turned off.
  if (currentUpgrade > kMaxUpgrade - 1) {
    if (btn_upgradeArmor) btn_upgradeArmor->SetInteractable(false);
    if (text_armorPrice) text_armorPrice->text = Translation("FULLY UPGRADED");
    PlayMaxedOut();
  } else {
    if (btn_upgradeArmor) btn_upgradeArmor->SetInteractable(true);
    WritePrice();
  }
}

}  // namespace fs
