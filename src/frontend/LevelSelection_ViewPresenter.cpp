/*
 * Turns one stored number, the progress of the current mode, into the look of a level grid, and
 * turns a press on that grid into a chosen level and the next panel. Showing the panel opens
 * buttons and borders up to that number, and a finished rewarded video raises it by one and opens
 * the next level. Choosing a level leads to the gun panel, by way of the story videos when they
 * are due. Progress is read afresh from Prefs at each use, so a write must come before the calls
 * that redraw the grid.
 */
#include "frontend/LevelSelection_ViewPresenter.h"

#include <charconv>

#include "core/Constants.h"
#include "core/_DataManager.h"
#include "core/_GameManager.h"
#include "frontend/GunSelection_ViewPresenter.h"
#include "frontend/MenuManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdsManagerWrapper.h"
#include "services/CustomAnalytics.h"

namespace fs {
namespace {

// The mode index is appended to the prefix, so mode 2 has a key ending in 2 and keeps its own
// progress. ModeSelection.cpp builds the same key for its bars, so the two must change together.
std::string ProgressKey() { return Constants::lastLevelUnlock + std::to_string(Constants::modeSelection_Index); }

void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

int LevelSelection_ViewPresenter::Progress() const { return Prefs::GetInt(ProgressKey()); }

// Progress counts levels while the vectors are 0-based: progress 3 opens indexes 0, 1 and 2. It
// only opens levels and never locks one again, so repeated calls do no harm. The loop stops at the
// end of the shortest of the three vectors.
void LevelSelection_ViewPresenter::UnlockedPlayedLevels() {
  const int u = Progress();
  for (int i = 0; i < u; ++i) {
    const auto k = static_cast<size_t>(i);
    if (k >= btn_levelSelection.size() || k >= lockbuttons.size() || k >= Button_Red_Borders.size()) {
      Log::Tracef("level panel: progress {} runs past the grid at level {}", u, i);
      return;
    }
    if (btn_levelSelection[k]) btn_levelSelection[k]->SetInteractable(true);
    if (lockbuttons[k]) lockbuttons[k]->gameObject().SetActive(false);
    SetShown(Button_Red_Borders[k], false);
  }
}

void LevelSelection_ViewPresenter::OnEnable() {
  minRange = 1;
  const int u = Progress();
  // The newest unlocked level is not yet passed, hence the minus one: progress 3 puts borders on
  // indexes 0 and 1 and leaves 2 without.
  for (int i = 0; i < u - 1 && static_cast<size_t>(i) < Button_Borders.size(); ++i) {
    SetShown(Button_Borders[static_cast<size_t>(i)], true);
  }
  UnlockedPlayedLevels();
}

void LevelSelection_ViewPresenter::Start() {
  // Seeding with 1 comes first, so that on a first run the calls below open level index 0 and put
  // the video offer on index 1.
  if (!Prefs::HasKey(ProgressKey())) Prefs::SetInt(ProgressKey(), 1);
  UnlockedPlayedLevels();
  Check_WatchVideo_Buttons_Enable_Disbale();
  CustomAnalytics::logDesignEvent("Level_Selection");
}

void LevelSelection_ViewPresenter::Check_WatchVideo_Buttons_Enable_Disbale() {
  for (auto& button : watchVideo_Buttons) SetShown(button, false);
  const int u = Progress();
  // Progress used as a 0-based index lands on the first locked level: with progress 3 the open
  // ones are 0 to 2 and button 3 shows. Once progress reaches the number of buttons, none shows.
  if (u >= 0 && u < static_cast<int>(watchVideo_Buttons.size())) SetShown(watchVideo_Buttons[static_cast<size_t>(u)], true);
}

void LevelSelection_ViewPresenter::UnlockLevel_By_WatchVideo() {
  if (!AdsManagerWrapper::Instance) return;
  // The callback may run after this panel has gone, so it holds a Ref and tests it instead of
  // using a bare this.
  Ref<LevelSelection_ViewPresenter> self(this);
  AdsManagerWrapper::Instance->ShowRewardedVideo([self] {
    if (self) self->RewardedVideoComplete();
  });
}

void LevelSelection_ViewPresenter::RewardedVideoComplete() {
  SetShown(panel, false);
  SetShown(watchVideo_PopUp, false);
  const int u = Progress();
  const int n = static_cast<int>(watchVideo_Buttons.size());
  if (u >= 0 && u < n) SetShown(watchVideo_Buttons[static_cast<size_t>(u)], false);
  // The old value in u still names the button just hidden. With u at 3, button 3 goes, 4 is stored
  // and button 4 appears. UnlockedPlayedLevels reads the stored value again, so it has to follow
  // this write.
  Prefs::SetInt(ProgressKey(), u + 1);
  if (u + 1 >= 0 && u + 1 < n) SetShown(watchVideo_Buttons[static_cast<size_t>(u + 1)], true);
  UnlockedPlayedLevels();
}

void LevelSelection_ViewPresenter::Select_Level_Random(const Text* buttonText) {
  if (!buttonText) return;
  const std::string& text = buttonText->text;
  int n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The whole label must be a number: "12" passes, while "12a", " 12" and an empty label are
  // rejected before any state changes.
  if (error != std::errc() || end != text.data() + text.size()) {
    Log::Tracef("level panel: \"{}\" is not a level number", text);
    return;
  }
  Constants::levelSelected = n;
  Constants::currentLevel = n;
  // The panel goes on the stack before it is hidden, so that the back button can return to it.
  if (MenuManager::Instance) MenuManager::Instance->PushPanel(gameObject());
  if (_GameManager::isVideo) {
    // Cleared before the videos start, so they play for one level choice and later choices go
    // straight to the gun panel.
    _GameManager::isVideo = false;
    StartRoutine("showvideo", showvideo());
  } else {
    ShowGunPanel();
  }
  // Clears the passed borders too, leaving the chosen level as the only one marked. OnEnable puts
  // the passed ones back when the panel is next shown.
  for (auto& border : Button_Borders) SetShown(border, false);
  if (n >= 0 && n < static_cast<int>(Button_Borders.size())) SetShown(Button_Borders[static_cast<size_t>(n)], true);
}

void LevelSelection_ViewPresenter::ShowGunPanel() {
  if (MenuManager::Instance && MenuManager::Instance->GunSelectionPanel) {
    MenuManager::Instance->GunSelectionPanel->gameObject().SetActive(true);
  }
  gameObject().SetActive(false);
}

// Waits 64, 95 and 1 real seconds, 160 in all, so a changed game time scale does not shift the
// cuts. EndStoryVideos does the clean-up for both this path and a skip.
Routine LevelSelection_ViewPresenter::showvideo() {
  auto* music = Audio ? Audio->GetComponent<AudioSource>() : nullptr;
  if (music) music->SetEnabled(false);
  if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->HideBannerAds();
  SetShown(videoImage, true);
  playOpeningVideo.Invoke();
  co_await RealSeconds(kOpeningVideoSeconds);
  playConversationVideo.Invoke();
  co_await RealSeconds(kConversationSeconds);
  SetShown(blurImage, true);
  co_await RealSeconds(kBlurSeconds);
  EndStoryVideos();
}

bool LevelSelection_ViewPresenter::IsStoryVideoPlaying() const { return IsRoutineRunning("showvideo"); }

void LevelSelection_ViewPresenter::SkipStoryVideos() {
  if (!IsStoryVideoPlaying()) return;
  // The routine is stopped first, otherwise it would wake later and run EndStoryVideos a second
  // time.
  StopRoutine("showvideo");
  EndStoryVideos();
}

void LevelSelection_ViewPresenter::EndStoryVideos() {
  SetShown(blurImage, false);
  SetShown(videoImage, false);
  if (AdsManagerWrapper::Instance) {
    AdsManagerWrapper::Instance->HideBannerAds();
    AdsManagerWrapper::Instance->ShowBanner(AdSize::Banner(), AdPosition::Top);
  }
  // The music source may have gone with the scene while the videos played.
  auto* music = Audio ? Audio->GetComponent<AudioSource>() : nullptr;
  ShowGunPanel();
  if (music) music->SetEnabled(true);
}

void LevelSelection_ViewPresenter::OnSelectPress() {
  if (MenuManager::Instance && MenuManager::Instance->loadingScreen) {
    MenuManager::Instance->loadingScreen->SetActive(true);
  }
  CustomAnalytics::logDesignEvent("Loading_Before_Gameplay");
  StartRoutine("LoadGameplayScene", LoadGameplayScene());
}

Routine LevelSelection_ViewPresenter::LoadGameplayScene() {
  co_await Seconds(4);
  Runtime::Get().scenes().LoadSceneAsync("Gameplay");
}

void LevelSelection_ViewPresenter::On_Back_Pressed() {
  // With nothing to return to the panel stays, rather than leaving an empty screen.
  if (!MenuManager::Instance || MenuManager::Instance->menuStack.empty()) return;
  // Copied before the pop, which destroys the stack's own entry.
  Ref<SceneObject> previous = MenuManager::Instance->menuStack.top();
  MenuManager::Instance->menuStack.pop();
  SetShown(previous, true);
  gameObject().SetActive(false);
}

void LevelSelection_ViewPresenter::Change_Levels(int nextButtonPressed) {
  const size_t k = img_levelsSprites.size();
  if (nextButtonPressed == 0) {
    minRange -= 20;
    if (minRange < 0) minRange = 1;
  }
  for (size_t i = 0; i < k && i < btn_levelSelection.size(); ++i) {
    auto* face = btn_levelSelection[i] ? btn_levelSelection[i]->GetComponent<Image>() : nullptr;
    // With three faces, zero gives buttons 0, 1, 2 the faces 0, 1, 2, and non-zero gives them 2,
    // 1, 0. Buttons beyond the number of faces keep their colour.
    if (face) face->color = img_levelsSprites[nextButtonPressed != 0 ? k - 1 - i : i];
  }
}

void LevelSelection_ViewPresenter::Select_Level(int levelNo) {
  if (_DataManager::Instance) _DataManager::Instance->SetCurrentLevelNo(levelNo);
}

}  // namespace fs
