/*
 * Keeps the menu header in step with the player data and turns the back key into a press of the
 * back button. The figures are not polled: Update only watches the key, so code that changes
 * coins, rank or energy has to call Update_Top_Panel afterwards, as Consume_Energy does. Going
 * back works on the stack held by MenuManager, which Start must have found first.
 */
#include "frontend/TopPanel_ViewPresenter.h"

#include <cmath>

#include <fmt/format.h>

#include "core/Constants.h"
#include "core/_DataManager.h"
#include "frontend/BackKey.h"
#include "frontend/GunSelection_ViewPresenter.h"
#include "frontend/LevelSelection_ViewPresenter.h"
#include "frontend/MainMenu_ViewPresenter.h"
#include "frontend/MenuManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace fs {

void TopPanel_ViewPresenter::Start() {
  menuManager = MenuManager::Instance;
  Update_Top_Panel();
}

void TopPanel_ViewPresenter::Update() {
  if (!menuManager || !BackKeyDown()) return;
  // The key is swallowed while loading, so the panels cannot change under the loading screen.
  if (menuManager->loadingScreen && menuManager->loadingScreen->activeInHierarchy()) return;
  // The videos cover the level panel that started them; the key ends them rather than
  // walking the stack underneath.
  if (auto level = menuManager->LevelPanelOfMode(Constants::modeSelection_Index); level && level->IsStoryVideoPlaying()) {
    level->SkipStoryVideos();
    return;
  }
  if (backButton && backButton->activeInHierarchy()) OnClick_Back();
}

void TopPanel_ViewPresenter::Update_Top_Panel() {
  if (!_DataManager::Instance) return;
  const _DataManager& data = *_DataManager::Instance;
  // Level 2.7 gives rank 2: the text reads 2, pips 0 and 1 are shown and the rest are switched
  // off.
  const int rank = static_cast<int>(std::floor(data.PlayerLevel()));
  if (levelText) levelText->text = fmt::format("{}", rank);
  if (coinsText) coinsText->text = fmt::format("{}", data.Coins());
  for (size_t i = 0; i < rankBars.size(); ++i) {
    if (rankBars[i]) rankBars[i]->SetActive(static_cast<int>(i) < rank);
  }
  // The maximum is 6, so an energy of 3 fills half the image.
  if (energyFillImage) energyFillImage->fillAmount = static_cast<float>(data.Energy()) / kMaxEnergy;
}

void TopPanel_ViewPresenter::OnClick_Back() {
  if (!menuManager || menuManager->menuStack.empty()) return;
  MenuManager& menu = *menuManager;
  // The panels are hidden first and the previous one is shown last, because the stack entry may be
  // one of the panels hidden here.
  if (menu.MainMenuPanel) menu.MainMenuPanel->gameObject().SetActive(false);
  if (menu.GunSelectionPanel) menu.GunSelectionPanel->gameObject().SetActive(false);
  if (menu.modeSelection) menu.modeSelection->SetActive(false);
  if (auto level = menu.LevelPanelOfMode(Constants::modeSelection_Index)) level->gameObject().SetActive(false);
  // Copied before the pop, which removes the entry that top() refers to.
  Ref<SceneObject> previous = menu.menuStack.top();
  menu.menuStack.pop();
  if (previous) previous->SetActive(true);
}

void TopPanel_ViewPresenter::Consume_Energy() {
  if (energyObject) energyObject->SetActive(true);
  if (_DataManager::Instance) _DataManager::Instance->SetEnergy(_DataManager::Instance->Energy() - 1);
  Update_Top_Panel();
}

void TopPanel_ViewPresenter::Mute(Toggle* /*toggle*/) {
  AudioListener::SetVolume(AudioListener::volume() == 1.0f ? 0.0f : 1.0f);
}

}  // namespace fs
