/*
 * Splits the offers in two: the mission ones only set or request a mode that the mission
 * controller grants, while free coins are requested and paid here. The ad's callback leads to the
 * payout, which then updates the menu and notifies listeners.
 */
#include "hud/RewardedVideo.h"

#include "core/Constants.h"
#include "core/_DataManager.h"
#include "frontend/MenuManager.h"
#include "frontend/TopPanel_ViewPresenter.h"
#include "mission/SceneUIManager.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/Text.h"
#include "services/AdsManagerWrapper.h"

namespace fs {

void RewardedVideo::OnRewardedClickHealth() { SceneUIManager::ShowRewardedFor("Health"); }

void RewardedVideo::OnRewardedClickDoubleCoins() { Constants::currenctMode = "Double"; }

void RewardedVideo::GetFreeCoins() {
  AdsManagerWrapper* ads = AdsManagerWrapper::Instance.get();
  if (!ads) {
    Log::Trace("rewarded video: no ad facade in this run");
    return;
  }
  // The video may outlast this screen, so the callback checks its Ref before paying.
  ads->ShowRewardedVideo([self = Ref<RewardedVideo>(this)] {
    if (self) self->RewardedVideoComplete();
  });
}

void RewardedVideo::RewardedVideoComplete() {
  _DataManager* data = _DataManager::Instance.get();
  // Coins are added before the label is read back, so the menu shows the new balance.
  if (data) data->AddCoins(kFreeCoins);
  if (MenuManager* menu = MenuManager::Instance.get()) {
    if (data && menu->TopPanel && menu->TopPanel->coinsText) {
      menu->TopPanel->coinsText->text = std::to_string(data->Coins());
    }
    if (menu->rewardedPopup) menu->rewardedPopup->SetActive(false);
  }
  if (Panel) Panel->SetActive(false);
  // Listeners run last, with the balance updated and the pop-ups already hidden.
  onFreeCoins.Invoke();
}

void RewardedVideo::OnCrossClicked() { gameObject().SetActive(false); }

}  // namespace fs
