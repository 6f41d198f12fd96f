/*
 * Runs the title screen around one stored country code, which picks the logo, decides whether the
 * country dialog is closed at start and gates the exit dialog on the back key. Play hands over to
 * the mode panel and leaves this one on the menu stack. The back button in the top panel is hidden
 * while this panel is enabled, through the controller that is fetched on enabling.
 */
#include "frontend/MainMenu_ViewPresenter.h"

#include "frontend/BackKey.h"
#include "frontend/MenuManager.h"
#include "frontend/ModeSelection.h"
#include "frontend/TopPanel_ViewPresenter.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/browser/Browser.h"
#include "platform/services/device/Device.h"
#include "services/AdsManagerWrapper.h"
#include "services/AdsUtility.h"
#include "services/CustomAnalytics.h"

namespace fs {
namespace {

constexpr const char* kCountryKey = "IsCountrySelected";

}  // namespace

void MainMenu_ViewPresenter::OnEnable() {
  // Must precede SetBackButtonShown, which does nothing without a controller. OnDisable relies on
  // the same reference.
  menuManager = MenuManager::Instance;
  AdsUtility::gamePlay_ = 0;
  SetBackButtonShown(false);
}

void MainMenu_ViewPresenter::OnDisable() { SetBackButtonShown(true); }

void MainMenu_ViewPresenter::SetBackButtonShown(bool shown) {
  if (menuManager && menuManager->TopPanel && menuManager->TopPanel->backButton) {
    menuManager->TopPanel->backButton->SetActive(shown);
  }
}

void MainMenu_ViewPresenter::Start() {
  // Delayed by one second; the banner is not asked for during Start itself.
  Invoke("ShowBannerAds", 1, [this] { ShowBannerAds(); });
  if (Prefs::HasKey(kCountryKey)) {
    if (countryPopup) countryPopup->SetActive(false);
  } else {
    // Code 0 is stored as the default, so the key exists from now on and later starts close the
    // dialog. The logo line below then has a valid code in both cases.
    Prefs::SetInt(kCountryKey, 0);
  }
  ShowLogo(Prefs::GetInt(kCountryKey));
}

void MainMenu_ViewPresenter::ShowLogo(int code) {
  // Leaving before the loop keeps the current logo for an unknown code; the loop would otherwise
  // hide all three. Code 2 shows German_logo and hides the others.
  if (code < 0 || code > 2) return;
  const Ref<SceneObject> logos[] = {American_Logo, Russian_Logo, German_logo};
  for (int i = 0; i < 3; ++i) {
    if (logos[i]) logos[i]->SetActive(i == code);
  }
}

void MainMenu_ViewPresenter::Update() {
  // Read from Prefs on each update, so a choice made in the dialog takes effect without a restart.
  // Code 0 does not open the exit dialog.
  const int code = Prefs::GetInt(kCountryKey);
  if ((code == 1 || code == 2) && BackKeyDown() && exitPanelObject) {
    exitPanelObject->SetActive(true);
  }
}

void MainMenu_ViewPresenter::OnClick_Play() {
  if (isAd) {
    Log::Tracef("title: interstitial asked for");
    if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowInterstitial();
  }
  CustomAnalytics::logDesignEvent("MainMenu_Play_Button_Clicked");
  if (menuManager && menuManager->modeSelectionPanel) {
    menuManager->modeSelectionPanel->gameObject().SetActive(true);
  }
  if (menuManager) menuManager->PushPanel(gameObject());
  gameObject().SetActive(false);
}

void MainMenu_ViewPresenter::OnCountrySelectedCallback(int value) {
  // Only 0 to 2 are ever written here, which keeps the stored code within what ShowLogo accepts at
  // the next start.
  if (value >= 0 && value <= 2) {
    ShowLogo(value);
    Prefs::SetInt(kCountryKey, value);
  }
  if (countryPopup) countryPopup->SetActive(false);
}

void MainMenu_ViewPresenter::Quit() {
  // The device service does the quitting when there is one; otherwise the runtime is asked to
  // stop.
  if (auto* device = Runtime::Get().GetSystem<Device>()) device->Quit();
  else Runtime::Get().RequestQuit();
}

void MainMenu_ViewPresenter::OnPrivacyButtonClick() { Browser::OpenURL(privacyPolicyAddress); }

void MainMenu_ViewPresenter::OnClick_MoreGames() { Browser::OpenURL(developerPageAddress); }

void MainMenu_ViewPresenter::OnClick_RateUs() { AdsUtility::openRateApp(); }

void MainMenu_ViewPresenter::promotion_game_click_links(const std::string& s) { Browser::OpenURL(s); }

void MainMenu_ViewPresenter::OnClick_PromotedGame() { Browser::OpenURL(promotedGameAddress); }

void MainMenu_ViewPresenter::ShowBannerAds() {
  if (!AdsManagerWrapper::Instance) return;
  // Earlier banners are hidden first, so that the new one does not join them.
  AdsManagerWrapper::Instance->HideBannerAds();
  AdsManagerWrapper::Instance->ShowBanner(AdSize::Banner(), AdPosition::Top);
}

}  // namespace fs
