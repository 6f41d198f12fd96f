/*
 * Builds the ad object tree in code. BuildAdsManager creates the root and its facade first, then
 * fills the facade's references with the units that AddUnit returns and with the panel that
 * BuildCountdownPanel wires up. Units and panel are all parented under the root, which is the
 * object the facade keeps across scenes.
 */
#include "services/AdsManagerPrefab.h"

#include "platform/runtime/Runtime.h"
#include "platform/ui/Widgets.h"
#include "services/AdsManagerWrapper.h"
#include "services/AppOpen.h"
#include "services/BannerAd.h"
#include "services/Interstitial.h"
#include "services/Rewarded.h"
#include "services/RewardedInterPanel.h"
#include "services/RewardedInterstitial.h"

namespace fs {
namespace {

constexpr int kPanelSortOrder = 800;
const glm::vec4 kDim{0, 0, 0, 0.55f};
const glm::vec4 kBox{0.1f, 0.12f, 0.16f, 1};

// The countdown panel: a dimmed screen with the offer, the countdown and a "no thanks" button.
RewardedInterPanel& BuildCountdownPanel(SceneObject& root) {
  Canvas& canvas = CreateObject("RewardedInterCanvas", &root.transform()).AddComponent<Canvas>();
  canvas.sortOrder = kPanelSortOrder;
  Image& dim = CreatePanel(canvas.transform(), "RewardedInterPanel", kDim);
  RewardedInterPanel& panel = dim.gameObject().AddComponent<RewardedInterPanel>();

  Image& box = CreateImage(dim.transform(), "RewardedInterBox", kBox, Image::Shape::RoundedRect);
  box.rectTransform().Place({0.5f, 0.5f}, {0, 0}, {640, 320});
  Text& offer = CreateText(box.transform(), "RewardMsg", "", 30);
  offer.rectTransform().Place({0.5f, 1}, {0, -70}, {600, 90});
  Text& countdown = CreateText(box.transform(), "Msg", "", 36);
  countdown.color = {0.95f, 0.75f, 0.2f, 1};
  countdown.rectTransform().Place({0.5f, 0.5f}, {0, -10}, {600, 60});
  Button& noThanks = CreateButton(box.transform(), "Nothanks", "No thanks");
  noThanks.rectTransform().Place({0.5f, 0}, {0, 60}, {240, 64});
  // The listener holds a Ref and tests it before the call, so a click that arrives after the panel
  // is gone does nothing.
  noThanks.onClick.AddListener([p = Ref<RewardedInterPanel>(panel)] {
    if (p) p->Nothanks();
  });
  panel.msg = countdown;
  panel.RewardMsg = offer;
  // Stays hidden until AdsManagerWrapper::ShowRewardedInterStitialHandler activates this object;
  // the canvas above it is not switched off.
  dim.gameObject().SetActive(false);
  return panel;
}

// Creates a named child with the unit on it, then moves the identifiers in. Their order matters,
// since it is the order in which the unit tries them.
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
  // The same type serves twice: this unit has its own identifier list and load state, and the
  // facade's preload does not load it.
  ads._cp = AddUnit<Interstitial>(root, "CpInterstitial", {"interstitial-cp-1"});
  ads._rewarded = AddUnit<Rewarded>(root, "Rewarded", {"rewarded-1", "rewarded-2", "rewarded-3"});
  ads._rewardInter = AddUnit<RewardedInterstitial>(root, "RewardedInterstitial",
                                                   {"rewarded-interstitial-1", "rewarded-interstitial-2"});
  ads._banner = AddUnit<BannerAd>(root, "Banner", {"banner-1"});
  ads._rectBanner = AddUnit<BannerAd>(root, "RectBanner", {"rect-banner-1"});
  ads._adaptiveBanner = AddUnit<BannerAd>(root, "AdaptiveBanner", {"adaptive-banner-1"});
  ads._appOpen = AddUnit<AppOpen>(root, "AppOpen", {"app-open-1", "app-open-2"});

  ads.RewardPanel = BuildCountdownPanel(root);
  return root;
}

}  // namespace fs
