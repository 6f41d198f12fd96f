/*
 * Browses a list of guns and sells them for coins held in Prefs. Each browsing method ends in
 * Show, which keeps four things in step: the visible model and card, `i`, the stored index and
 * Constants::gunSelected. It then calls checkWeaponLock, which reads the ownership flag to offer
 * either buying or playing. Start must seed the flags before its first Show for that choice to be
 * right.
 */
#include "frontend/GunsSelection.h"

#include "core/AudioManager.h"
#include "core/Constants.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Text.h"

namespace fs {
namespace {

constexpr const char* kShownKey = "Reifel";

std::string OwnedKey(int index) { return "gun" + std::to_string(index); }

void ButtonSound() {
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void GunsSelection::Start() {
  instance = this;
  if (!Prefs::HasKey(kShownKey)) Prefs::SetInt(kShownKey, 0);
  // The flags are seeded before the first gun is shown, so a fresh install does not offer its
  // free gun for sale.
  if (!Prefs::HasKey(OwnedKey(0))) {
    // Runs only while gun 0 has no flag, so later starts leave purchases alone.
    Prefs::SetInt(OwnedKey(0), 1);
    for (int k = 1; k <= 3; ++k) Prefs::SetInt(OwnedKey(k), 0);
  }
  ActiveSelectedItem(Prefs::GetInt(kShownKey));
  i = Prefs::GetInt(kShownKey);
}

void GunsSelection::Update() {
  // Read anew each frame, so the name follows any change to the shared selection; an index without
  // a name leaves the last text.
  const int shown = Constants::gunSelected;
  if (gunsNameText && shown >= 0 && shown < static_cast<int>(gunsNames.size())) {
    gunsNameText->text = gunsNames[static_cast<size_t>(shown)];
  }
}

void GunsSelection::ActiveSelectedItem(int index) {
  ButtonSound();
  Show(index);
}

void GunsSelection::LeftPress() {
  ButtonSound();
  Show(i - 1 < 0 ? 3 : i - 1);
}

void GunsSelection::RightPress() {
  ButtonSound();
  // With four guns, going right from 3 gives 4, which is not below the size, so 0 is shown.
  Show(i + 1 >= static_cast<int>(guns.size()) ? 0 : i + 1);
}

void GunsSelection::Show(int index) {
  // Everything is hidden first, so no caller needs to know which gun was up. The bounds checks
  // below are separate because models and cards are two lists that may differ in length.
  for (auto& model : guns) SetShown(model, false);
  for (auto& card : gunSpecs) SetShown(card, false);
  i = index;
  if (index >= 0 && index < static_cast<int>(guns.size())) SetShown(guns[static_cast<size_t>(index)], true);
  if (index >= 0 && index < static_cast<int>(gunSpecs.size())) SetShown(gunSpecs[static_cast<size_t>(index)], true);
  Prefs::SetInt(kShownKey, index);
  Constants::gunSelected = index;
  checkWeaponLock(index);
}

void GunsSelection::checkWeaponLock(int index) {
  // Any stored value other than 1 counts as not owned.
  const bool owned = Prefs::GetInt(OwnedKey(index)) == 1;
  SetShown(buyButton, !owned);
  SetShown(playButton, owned);
  if (!amountText) return;
  amountText->SetEnabled(!owned);
  if (!owned && index >= 0 && index < static_cast<int>(gunsPrice.size())) {
    amountText->text = std::to_string(gunsPrice[static_cast<size_t>(index)]);
  }
}

void GunsSelection::CheckGun() { checkWeaponLock(i); }

void GunsSelection::BuyGun() {
  ButtonSound();
  const int shown = Constants::gunSelected;
  if (shown < 0 || shown >= static_cast<int>(gunsPrice.size())) return;
  const int price = gunsPrice[static_cast<size_t>(shown)];
  const int coins = Prefs::GetInt(Constants::totalCoins);
  // Too few coins ends the purchase before anything is written, leaving flag, buttons and balance
  // unchanged.
  if (coins < price) return;
  Prefs::SetInt(OwnedKey(shown), 1);
  SetShown(buyButton, false);
  SetShown(playButton, true);
  Prefs::SetInt(Constants::totalCoins, coins - price);
}

void GunsSelection::Play() {
  ButtonSound();
  Runtime::Get().scenes().LoadSceneAsync("GamePlay");
}

}  // namespace fs
