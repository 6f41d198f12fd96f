/*
 * Shows how far each levelled mode has been played and routes a chosen mode to its level panel or
 * to the gun panel. Enabling the panel computes a target percentage and fill for each bar from
 * stored progress, and Update then counts the displayed values up to those targets. The chosen
 * index is shared through Constants, where the level panels and the later scene load read it.
 */
#include "frontend/ModeSelection.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Constants.h"
#include "frontend/GunSelection_ViewPresenter.h"
#include "frontend/LevelSelection_ViewPresenter.h"
#include "frontend/MainMenu_ViewPresenter.h"
#include "frontend/MenuManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/CustomAnalytics.h"

namespace fs {
namespace {

// Uses the key that the level panels write, so a level unlocked there moves the bar here the next
// time this panel is enabled.
int Progress(int mode) { return Prefs::GetInt(Constants::lastLevelUnlock + std::to_string(mode)); }

// The mode is the index into the table, 0 to 6; others give null, and the caller then logs
// nothing.
const char* FirstTimeEvent(int mode) {
  static constexpr const char* kEvents[] = {
      "First_Time_Chapter_1",       "First_Time_Chapter_2",     "First_Time_Chapter_3",
      "First_Time_Dirty_Soldier",   "First_Time_Zombie_Shooting", "First_Time_Bike_Shooting",
      "First_Time_Car_Shooting"};
  return mode >= 0 && mode <= 6 ? kEvents[mode] : nullptr;
}

}  // namespace

void ModeSelection::OnEnable() {
  for (auto& lock : lockedImages) {
    if (lock) lock->SetActive(false);
  }
  for (auto& button : watchvideoBTNS) {
    if (button) button->SetActive(false);
  }
  // More than 4 means that the fifth level of mode 0 is unlocked, which turns the chapter 2 glow
  // from red to green.
  if (Progress(0) > 4) {
    if (redGlow_CH2) redGlow_CH2->SetActive(false);
    if (greenGlow_CH2) greenGlow_CH2->SetActive(true);
  }
  for (size_t bar = 0; bar < kBarModes.size(); ++bar) {
    const int u = Progress(kBarModes[bar]);
    // Progress is the highest unlocked level, so one less have been passed. With 20 levels, say,
    // progress 11 gives 50 percent.
    float fill = static_cast<float>(u - 1) / kLevelsPerMode;
    float percent = fill * 100;
    // Unlocking the last level already counts as full: with 20 levels, progress 20 would otherwise
    // give 95. Progress 0 comes out negative and is raised to 0 below.
    if (percent > 100 || u == kLevelsPerMode) {
      percent = 100;
      fill = 1;
    }
    if (percent < 0) {
      percent = 0;
      fill = 0;
    }
    fillAmount[bar] = fill;
    perc[bar] = percent;
    WritePercent(static_cast<int>(bar), percent);
    if (chapter_FillImage[bar]) chapter_FillImage[bar]->fillAmount = fill;
  }
}

void ModeSelection::Start() { CustomAnalytics::logDesignEvent("Mode_Selection"); }

void ModeSelection::WritePercent(int bar, float percent) {
  // The cast drops the fraction, so 47.9 reads "47%".
  if (auto& text = chapter_Text[static_cast<size_t>(bar)]) text->text = fmt::format("{}%", static_cast<int>(percent));
}

void ModeSelection::Update() {
  if (backBtn_Other && backBtn_Other->activeSelf()) backBtn_Other->SetActive(false);
  for (size_t bar = 0; bar < kBarModes.size(); ++bar) {
    if (temp_Perc[bar] < perc[bar] && perc[bar] > 0) {
      // The number climbs by 1 per frame while the fill climbs by elapsed time, one full bar per
      // second, so the two can finish at different moments. Both are capped at their targets.
      // OnEnable does not reset the running values, so a bar that has arrived is not counted up
      // again.
      temp_Perc[bar] = std::min(temp_Perc[bar] + 1, perc[bar]);
      WritePercent(static_cast<int>(bar), temp_Perc[bar]);
    }
    if (temp_Fill_Amount[bar] < fillAmount[bar] && fillAmount[bar] > 0) {
      temp_Fill_Amount[bar] = std::min(temp_Fill_Amount[bar] + Time::DeltaTime(), fillAmount[bar]);
      if (chapter_FillImage[bar]) chapter_FillImage[bar]->fillAmount = temp_Fill_Amount[bar];
    }
  }
}

void ModeSelection::SetModeSelectionIndex(int index) {
  // Has to be set before a level panel is activated below, because that panel builds its progress
  // key from this index as it is enabled.
  Constants::modeSelection_Index = index;
  Prefs::SetInt("ChapterSelected", index);
  // One flag serves all modes, so only the very first mode ever chosen is logged as a first time.
  if (Prefs::GetInt("FirstTime") == 0) {
    Prefs::SetInt("FirstTime", 1);
    if (const char* event = FirstTimeEvent(index)) CustomAnalytics::logDesignEvent(event);
  }
  MenuManager* menu = MenuManager::Instance.get();
  if (menu) {
    if (auto level = menu->LevelPanelOfMode(index)) {
      level->gameObject().SetActive(true);
    } else if ((index == 3 || index == 4) && menu->GunSelectionPanel) {
      menu->GunSelectionPanel->gameObject().SetActive(true);
      // Pushed so that the gun panel has this screen to go back to.
      menu->PushPanel(gameObject());
    }
  }
  gameObject().SetActive(false);
}

void ModeSelection::On_Back_Pressed() {
  if (MenuManager::Instance && MenuManager::Instance->MainMenuPanel) {
    MenuManager::Instance->MainMenuPanel->gameObject().SetActive(true);
  }
  gameObject().SetActive(false);
}

void ModeSelection::OnClick_PlayFreeZombieMode() {
  if (MenuManager::Instance && MenuManager::Instance->loadingScreen) {
    MenuManager::Instance->loadingScreen->SetActive(true);
  }
  CustomAnalytics::logDesignEvent("Loading_Before_Gameplay");
  StartRoutine("LoadGameplayScene", LoadGameplayScene());
}

Routine ModeSelection::LoadGameplayScene() {
  co_await Seconds(4);
  // Read after the four seconds, so the mode current at that moment decides. Modes other than 3
  // and 4 load nothing.
  const int mode = Constants::modeSelection_Index;
  if (mode != 3 && mode != 4) co_return;
  Runtime::Get().scenes().LoadSceneAsync("FreeZombieMode");
  CustomAnalytics::logDesignEvent(mode == 3 ? "Dirty_Solider_Start_Loading" : "Zombie_Shooting_Start_Loading");
}

}  // namespace fs
