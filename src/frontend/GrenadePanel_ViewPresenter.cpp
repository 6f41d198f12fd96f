/*
 * Sells grenades one at a time and keeps the count, price caption, fill bar and buy button in
 * step. Start copies the stored amount into grenadeAmount; from then on each purchase raises that
 * copy first and writes it back to _DataManager. WritePrice and WriteCount only render the fields,
 * so they have to run after the fields change.
 */
#include "frontend/GrenadePanel_ViewPresenter.h"

#include <fmt/format.h>

#include "core/_DataManager.h"
#include "frontend/Phrases.h"
#include "frontend/ShopPanel.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace fs {

void GrenadePanel_ViewPresenter::Start() {
  if (_DataManager::Instance) grenadeAmount = _DataManager::Instance->Grenade();
  if (btn_grenadeBuy) btn_grenadeBuy->SetInteractable(grenadeAmount < kMaxGrenades);
  WritePrice();
  WriteCount();
}

void GrenadePanel_ViewPresenter::WritePrice() {
  // The price is written as the product stands: 150, 187.5.
  if (text_grenadePrice) text_grenadePrice->text = Translation("PRICE : ") + fmt::format("{}", grenadePriceMultiplier * grenadePrice);
}

void GrenadePanel_ViewPresenter::WriteCount() {
  if (text_grenadeCounter) text_grenadeCounter->text = fmt::format("{} / {}", grenadeAmount, kMaxGrenades);
  // The cast comes before the division: 3 of 10 fills 0.3, where integer division would give 0.
  if (grenadeFillImage) grenadeFillImage->fillAmount = static_cast<float>(grenadeAmount) / kMaxGrenades;
}

void GrenadePanel_ViewPresenter::Buy_Grenade() {
  if (!_DataManager::Instance) return;
  _DataManager& data = *_DataManager::Instance;
  // Taken before the multiplier grows, and cut to whole coins: base 125 at 1.5 is 187.5 and costs
  // 187.
  const int price = static_cast<int>(grenadePriceMultiplier * grenadePrice);
  if (data.Coins() < price || grenadeAmount >= kMaxGrenades) {
    ShowNotEnoughCoinsAbove(*this);
    return;
  }
  ++grenadeAmount;
  grenadePriceMultiplier += 0.5f;
  data.SetGrenade(grenadeAmount);
  data.SetCoins(data.Coins() - price);
  RefreshTopPanel();
  if (grenadeAmount > kMaxGrenades - 1) {
    if (btn_grenadeBuy) btn_grenadeBuy->SetInteractable(false);
    if (text_grenadePrice) text_grenadePrice->text = Translation("MAX GRENADES EQUIPPED");
    PlayMaxedOut();
  } else {
    if (btn_grenadeBuy) btn_grenadeBuy->SetInteractable(true);
    WritePrice();
  }
  WriteCount();
}

}  // namespace fs
