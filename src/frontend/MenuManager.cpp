/*
 * Sets up the menu scene and gives its panels one shared place to find each other and the stack of
 * panels to return to. Awake publishes the instance, OnEnable records the scene name, and Start
 * relies on that name to open either the title or the gun panel. The remaining handlers run the
 * consent dialogs, the coin reward and two ways of loading scenes: directly behind the loading
 * screen, or ahead of time and held until asked for.
 */
#include "frontend/MenuManager.h"

#include "core/Constants.h"
#include "core/FrameRate.h"
#include "core/_DataManager.h"
#include "core/_SceneManager.h"
#include "frontend/GunSelection_ViewPresenter.h"
#include "frontend/LevelSelection_ViewPresenter.h"
#include "frontend/MainMenu_ViewPresenter.h"
#include "frontend/ModeSelection.h"
#include "frontend/TopPanel_ViewPresenter.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "services/AdsUtility.h"
#include "services/CustomAnalytics.h"
#include "services/RemoteValues.h"

namespace fs {
namespace {

void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
// Takes the panel behaviours, whose object has to be reached first. For a Ref to a SceneObject the
// plain overload above is the better match.
template <class T>
void SetShown(const Ref<T>& panel, bool shown) {
  if (panel) panel->gameObject().SetActive(shown);
}

}  // namespace

void MenuManager::Awake() { Instance = this; }

void MenuManager::OnEnable() { activeSceneName = Runtime::Get().scenes().GetActiveScene().name(); }

void MenuManager::Start() {
  Time::SetTimeScale(1);
  if (_DataManager::Instance) _DataManager::Instance->SetEnvironment_Selected(0);
  // Only a missing key gets the 500 starting coins, so a player who has spent down to 0 is not
  // topped up.
  if (!Prefs::HasKey(Constants::totalCoins)) Prefs::SetInt(Constants::totalCoins, 500);
  UseMenuFrameRate();

  SetShown(MainMenuPanel, true);
  SetShown(modeSelectionPanel, false);
  SetShown(TopPanel, true);
  SetShown(GunSelectionPanel, false);
  SetShown(_levelSelection_Panel_1, false);
  menuStack = {};

  // Remote values are started here only when the stored consent flag is set; otherwise the dialog
  // is shown instead.
  if (Prefs::GetInt("GDRPEnable") != 0) {
    SetShown(GDPRPopup, false);
    RemoteValues::Instance().iniliaze();
  } else {
    SetShown(GDPRPopup, true);
  }
  if (!Prefs::HasKey("GDRPWithDrawn")) Prefs::SetInt("GDRPWithDrawn", 0);

  // Overrides the title layout set above. The empty stack means there is no earlier panel to go
  // back to in this scene.
  if (activeSceneName == "GunSelection") {
    SetShown(MainMenuPanel, false);
    SetShown(TopPanel, true);
    SetShown(GunSelectionPanel, true);
    SetShown(modeSelectionPanel, false);
    SetShown(_levelSelection_Panel_1, false);
    menuStack = {};
  }
  CustomAnalytics::logDesignEvent("Main_Menu");
}

// Panel numbers do not follow mode numbers: mode 5 has panel 4 and mode 6 has panel 5. Modes 3 and
// 4 get an empty Ref, which ModeSelection takes as the cue to open the gun panel.
Ref<LevelSelection_ViewPresenter> MenuManager::LevelPanelOfMode(int mode) const {
  switch (mode) {
    case 0: return _levelSelection_Panel_1;
    case 1: return _levelSelection_Panel_2;
    case 2: return _levelSelection_Panel_3;
    case 5: return _levelSelection_Panel_4;
    case 6: return _levelSelection_Panel_5;
    default: return {};
  }
}

void MenuManager::LoadScene(const std::string& sceneName) {
  SetShown(loadingScreen, true);
  if (!_SceneManager::Instance) {
    Log::Tracef("menu: no scene loader for {}", sceneName);
    return;
  }
  _SceneManager::Instance->LoadNewSceneAsychronous(
      sceneName, [] { return Input::GetMouseButtonDown(0) || Input::touchCount() > 0; }, true);
}

void MenuManager::OnClick_LevelMode(int mode) {
  // The environment is stored before the load starts, so the new scene can find it. Start sets it
  // back to 0 whenever the menu opens.
  if (_DataManager::Instance) _DataManager::Instance->SetEnvironment_Selected(mode);
  SetShown(loadingScreen, true);
  LoadScene(mode == 1 ? "Scene_Gameplay_SnowForest" : "Scene_Gameplay");
}

void MenuManager::ShowConsentFirstStep() {
  SetShown(GDPRPopup, true);
  SetShown(AccetptButton, true);
  SetShown(AfterAccetpt, false);
  SetShown(OkButton, true);
  SetShown(AfterOk, false);
}

void MenuManager::OnWithdrawButtonClicked() {
  // A stored 1, written by GotItGDPR, skips the question and goes straight to the consent dialog.
  // Otherwise SettingsPopup asks first: yes leads to the same dialog, no stores 0.
  if (Prefs::GetInt("GDRPWithDrawn") == 1) ShowConsentFirstStep();
  else SetShown(SettingsPopup, true);
}

void MenuManager::OnSettingsYesClicked() {
  SetShown(SettingsPopup, false);
  ShowConsentFirstStep();
}

void MenuManager::OnSettingsNoClicked() {
  SetShown(SettingsPopup, false);
  Prefs::SetInt("GDRPWithDrawn", 0);
}

void MenuManager::GotItGDPR() { Prefs::SetInt("GDRPWithDrawn", 1); }

void MenuManager::OnrewardedButtonClicekd() { SetShown(rewardedPopup, true); }

void MenuManager::watchVideo() {
  Constants::currenctMode = "Free";
  AdsUtility::showRewardedVideo();
}

void MenuManager::RewardedVideoComplete() {
  SetShown(rewardedPopup, false);
  if (!_DataManager::Instance) return;
  // The returned balance goes straight into the text, so the display matches the coins after the
  // addition.
  const int balance = _DataManager::AddCoins(500);
  if (coinsText) coinsText->text = std::to_string(balance);
}

Routine MenuManager::loadAllScene() {
  // With no names the routine ends here and doneLoadingScenes stays false.
  if (scenenames.empty()) co_return;
  SceneManager& scenes = Runtime::Get().scenes();
  for (const std::string& name : scenenames) {
    co_await Seconds(0.5);
    auto load = scenes.LoadSceneAsync(name);
    // A skipped name takes no slot, so positions in allScenes can differ from those in scenenames:
    // with a known, an unknown and a known name, the last is at index 1, and that is the index
    // enableScene needs.
    if (!load) continue;  // unknown name: logged by the scene manager
    load->allowSceneActivation = false;
    allScenes.push_back(load);
    // A load held back from activation is waited on up to 0.9, not 1, before the next one starts.
    // Waiting for 1 would stall here, since activation comes only through enableScene.
    while (load->progress() < 0.9f) {
      Log::Tracef("pre-loading {}: {}", name, load->progress());
      co_await NextFrame();
    }
  }
  doneLoadingScenes = true;
  Log::Tracef("pre-loader: every scene requested");
}

void MenuManager::enableScene(int index) {
  if (index < 0 || index >= static_cast<int>(allScenes.size())) {
    Log::Tracef("pre-loader: no scene {}", index);
    return;
  }
  allScenes[static_cast<size_t>(index)]->allowSceneActivation = true;
}

}  // namespace fs
