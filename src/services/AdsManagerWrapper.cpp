/*
 * Keeps a single ad facade alive and passes the screens' requests on to the ad units. Awake
 * settles which instance survives, Start asks the network to initialize, and the network's
 * callback starts the Preload routine, whose last step sets InitSucceded. Operations guarded by
 * that flag return early before then, and they also tolerate a missing unit, so a reward handler
 * can be dropped without ever being called.
 */
#include "services/AdsManagerWrapper.h"

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/services/ads/MainThreadQueue.h"
#include "platform/ui/Text.h"
#include "services/AppOpen.h"
#include "services/BannerAd.h"
#include "services/Interstitial.h"
#include "services/Rewarded.h"
#include "services/RewardedInterPanel.h"
#include "services/RewardedInterstitial.h"

namespace fs {

Ref<AdsManagerWrapper> AdsManagerWrapper::Instance;

void AdsManagerWrapper::Awake() {
  if (Instance && Instance.get() != this) {
    Destroy(gameObject());
    // Returning here keeps the duplicate from replacing Instance or being kept across scenes.
    return;
  }
  Instance = this;
  KeepAcrossScenes(gameObject());
}

void AdsManagerWrapper::Start() {
  // A duplicate made between frames can reach Start before its destroy takes effect.
  if (Instance.get() != this) return;
  initialize(false);
}

void AdsManagerWrapper::initialize(bool /*agree*/) {
  // The qualified name is needed because the member function Log hides fs::Log inside this class.
  fs::Log::Trace("Init Called");
  AdNetwork* network = Runtime::Get().GetSystem<AdNetwork>();
  MainThreadQueue* queue = Runtime::Get().GetSystem<MainThreadQueue>();
  if (!network || !queue) {
    fs::Log::Trace("ads: no ad service in this run");
    return;
  }
  // The queue brings the answer to the main thread before the routine starts, and the Ref covers a
  // facade destroyed before the service answers.
  network->Initialize(queue->Marshal<>([self = Ref<AdsManagerWrapper>(this)] {
    if (self) self->StartRoutine("Preload", self->Preload());
  }));
  if (!testDeviceIds.empty()) network->SetRequestConfiguration({testDeviceIds});
}

// Each wait belongs to the load before it, so an inactive unit adds no delay: with the first three
// units active, the app-open load starts after about 0.6 s. InitSucceded then means that the loads
// were requested, not that an ad has arrived.
Routine AdsManagerWrapper::Preload() {
  fs::Log::Trace("Init Success");
  if (_inter && _inter->Active) {
    _inter->LoadAd();
    co_await Seconds(0.2);
  }
  if (_rewarded && _rewarded->Active) {
    _rewarded->LoadAd();
    co_await Seconds(0.2);
  }
  if (_rewardInter && _rewardInter->Active) {
    _rewardInter->LoadAd();
    co_await Seconds(0.2);
  }
  if (_appOpen && _appOpen->Active) _appOpen->LoadAd();
  InitSucceded = true;
}

void AdsManagerWrapper::ShowRewardedVideo(std::function<void()> reward) {
  if (!InitSucceded || !_rewarded) return;
  _rewarded->ShowAd(std::move(reward));
}

bool AdsManagerWrapper::IsRewardedVideoAvailable() {
  if (!InitSucceded || !_rewarded) return false;
  return _rewarded->IsAdAvailable();
}

// The reward does not run here: it is handed to the panel together with the "no thanks" choice.
// When no ad is held, the reward is dropped and the load serves a later request.
void AdsManagerWrapper::ShowRewardedInterStitialHandler(std::function<void()> reward, std::string msg, bool NoThanksAd) {
  if (!_rewardInter) return;
  if (_rewardInter->AdView && RewardPanel) {
    RewardPanel->Reward = std::move(reward);
    RewardPanel->NothankAd = NoThanksAd;
    if (RewardPanel->RewardMsg) RewardPanel->RewardMsg->text = std::move(msg);
    // Activated last, so that the reward, the choice and the message are in place when the panel
    // appears.
    RewardPanel->gameObject().SetActive(true);
    return;
  }
  if (!_rewardInter->AdLoading) _rewardInter->LoadAd();
  if (NoThanksAd) ShowInterstitial();
}

void AdsManagerWrapper::ShowRewardedInterStitial(std::function<void()> reward) {
  if (!InitSucceded || !_rewardInter) return;
  _rewardInter->ShowAd(std::move(reward));
}

void AdsManagerWrapper::ShowAppOpen() {
  if (!InitSucceded || !_appOpen) return;
  _appOpen->ShowAd();
}

void AdsManagerWrapper::ShowInterstitial() {}

void AdsManagerWrapper::ShowCpinterstitial() {}

bool AdsManagerWrapper::IsInterstitialAvailable() {
  if (!InitSucceded || !_inter) return false;
  return _inter->IsAdAvailable();
}

void AdsManagerWrapper::ShowBanner(AdSize size, AdPosition position) {
  if (InitSucceded && _banner) _banner->ShowBanner(size, position);
}

void AdsManagerWrapper::ShowRectBanner(AdSize size, AdPosition position) {
  if (InitSucceded && _rectBanner) _rectBanner->ShowBanner(size, position);
}

void AdsManagerWrapper::ShowAdaptiveBanner(AdPosition position) {
  if (InitSucceded && _adaptiveBanner) _adaptiveBanner->ShowAdaptiveBanner(position);
}

void AdsManagerWrapper::HideBannerAds() {
  if (!InitSucceded) return;
  for (const Ref<BannerAd>& banner : {_banner, _rectBanner, _adaptiveBanner}) {
    if (banner) banner->Hide();
  }
}

void AdsManagerWrapper::Log(std::string_view text) {
  if (_log) _log->text = text;
}

}  // namespace fs
