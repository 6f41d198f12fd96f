/*
 * Opens the unlocked levels in the grid and previews the one chosen. Start reads the highest
 * unlocked level from Prefs, updates the buttons and previews the first level. SelectLevel and
 * LockedLevel both record the index in Constants::levelSelected, but only SelectLevel refreshes
 * the enemy count and reward.
 */
#include "frontend/LevelSelectionController.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/Constants.h"
#include "frontend/Phrases.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace fs {
namespace {

void ButtonSound() {
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
}

// Switches the text's parent, so whatever else sits under it goes along; a text with no parent is
// switched by itself.
void SetParentShown(const Ref<Text>& text, bool shown) {
  if (!text) return;
  Transform* parent = text->transform().parent();
  (parent ? parent->gameObject() : text->gameObject()).SetActive(shown);
}

}  // namespace

void LevelSelectionController::Start() {
  instance = this;
  if (!Prefs::HasKey(Constants::lastLevelUnlock)) Prefs::SetInt(Constants::lastLevelUnlock, 1);
  lastlevelUnlock = Prefs::GetInt(Constants::lastLevelUnlock);
  // The stored number counts from 1 and k from 0. With 3 stored, buttons 0, 1 and 2 open, and 0
  // and 1 also get a tick as levels already passed.
  for (int k = 0; k < lastlevelUnlock && k < static_cast<int>(levels.size()); ++k) {
    SceneObject* button = levels[static_cast<size_t>(k)].get();
    if (!button) continue;
    if (auto* b = button->GetComponent<Button>()) b->SetInteractable(true);
    if (Transform* lock = button->transform().Find("Lock")) lock->gameObject().SetActive(false);
    if (k < lastlevelUnlock - 1) {
      if (Transform* tick = button->transform().Find("Tick")) tick->gameObject().SetActive(true);
    }
  }
  if (loadingScreen) loadingScreen->SetActive(false);
  if (objectiveText) objectiveText->text = fmt::format("{}", 4);
  if (level) level->text = Translation("Level");
  Constants::levelSelected = 0;
  // Fills the preview for level index 0: 14 enemies, and 14 * 115 = 1610 coins.
  SelectLevel(0);
  if (LockedImage) LockedImage->SetActive(false);
}

void LevelSelectionController::ShowPreviewParts(bool open) {
  SetParentShown(objectiveText, open);
  SetParentShown(totalRewardText, open);
  if (objectiveTextHardCode) objectiveTextHardCode->gameObject().SetActive(open);
  // The lock picture shows exactly when the objective and reward are hidden.
  if (LockedImage) LockedImage->SetActive(!open);
}

void LevelSelectionController::SelectLevel(int levelIndex) {
  ButtonSound();
  Constants::levelSelected = levelIndex;
  if (levelNumberText) levelNumberText->text = fmt::format("   # {}", levelIndex + 1);
  ShowPreviewParts(true);
  if (levelIndex >= 0 && levelIndex < static_cast<int>(std::size(kEnemies))) {
    Constants::totalEnemies = kEnemies[levelIndex];
  }
  // Uses the shared count just set: index 5 has 11 enemies, giving 1265.
  if (totalRewardText) totalRewardText->text = fmt::format("{}", Constants::totalEnemies * kRewardPerEnemy);
  if (objectiveText) objectiveText->text = fmt::format("{}", Constants::totalEnemies);
}

void LevelSelectionController::LockedLevel(int level1) {
  ButtonSound();
  Constants::levelSelected = level1;
  if (levelNumberText) levelNumberText->text = fmt::format("   # {}", level1 + 1);
  if (level) level->text = Translation("Level");
  ShowPreviewParts(false);
}

}  // namespace fs
