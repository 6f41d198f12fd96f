#include "hud/RewardedVideo.h"

#include "core/Constants.h"
#include "core/_DataManager.h"
#include "mission/SceneUIManager.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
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
  ads->ShowRewardedVideo([self = Ref<RewardedVideo>(this)] {
    if (self) self->RewardedVideoComplete();
  });
}

void RewardedVideo::RewardedVideoComplete() {
  if (_DataManager* data = _DataManager::Instance.get()) data->SetCoins(data->Coins() + kFreeCoins);
  if (Panel) Panel->SetActive(false);
}

void RewardedVideo::OnCrossClicked() { gameObject().SetActive(false); }

}  // namespace fs
