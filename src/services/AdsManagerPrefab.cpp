#include "services/AdsManagerPrefab.h"

#include "platform/runtime/Runtime.h"
#include "services/AdsManagerWrapper.h"
#include "services/AppOpen.h"
#include "services/BannerAd.h"
#include "services/Interstitial.h"
#include "services/Rewarded.h"
#include "services/RewardedInterPanel.h"
#include "services/RewardedInterstitial.h"

namespace fs {
namespace {

template <class Unit>
Unit& AddUnit(SceneObject& root, const char* name, std::vector<std::string> ids) {
  Unit& unit = CreateObject(name, &root.transform()).AddComponent<Unit>();
  unit.AdUnitID = std::move(ids);
  return unit;
}

}  // namespace

SceneObject& BuildAdsManager() {
  SceneObject& root = CreateObject("AdsManager");
  auto& ads = root.AddComponent<AdsManagerWrapper>();
  ads._inter = AddUnit<Interstitial>(root, "Interstitial", {"interstitial-1", "interstitial-2", "interstitial-3"});
  ads._cp = AddUnit<Interstitial>(root, "CpInterstitial", {"interstitial-cp-1"});
  ads._rewarded = AddUnit<Rewarded>(root, "Rewarded", {"rewarded-1", "rewarded-2", "rewarded-3"});
  ads._rewardInter = AddUnit<RewardedInterstitial>(root, "RewardedInterstitial",
                                                   {"rewarded-interstitial-1", "rewarded-interstitial-2"});
  ads._banner = AddUnit<BannerAd>(root, "Banner", {"banner-1"});
  ads._rectBanner = AddUnit<BannerAd>(root, "RectBanner", {"rect-banner-1"});
  ads._adaptiveBanner = AddUnit<BannerAd>(root, "AdaptiveBanner", {"adaptive-banner-1"});
  ads._appOpen = AddUnit<AppOpen>(root, "AppOpen", {"app-open-1", "app-open-2"});

  SceneObject& panel = CreateObject("RewardedInterPanel", &root.transform());
  ads.RewardPanel = panel.AddComponent<RewardedInterPanel>();
  panel.SetActive(false);
  return root;
}

}  // namespace fs
