/*
 * Fills the card from the chosen mode and level each time it is enabled, or hides it when the mode
 * has no progress bar in ModeSelection.
 */
#include "frontend/MissionPreview.h"

#include <algorithm>
#include <string>

#include "core/Constants.h"
#include "frontend/LevelSelectionController.h"
#include "frontend/ModeSelection.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/Text.h"

namespace fs {

void MissionPreview::OnEnable() {
  const int mode = Constants::modeSelection_Index;
  const bool levelled = std::find(ModeSelection::kBarModes.begin(), ModeSelection::kBarModes.end(), mode) !=
                        ModeSelection::kBarModes.end();
  if (card) card->SetActive(levelled);
  if (!levelled) return;
  const int level = Constants::levelSelected;
  // Without a callback the count is 0, and so is the reward. Level index 4 with 12 enemies shows
  // level 5, 12 enemies and 12 times the per-enemy reward.
  const int count = enemyCount ? enemyCount(mode, level) : 0;
  if (levelNumber) levelNumber->text = std::to_string(level + 1);
  if (enemies) enemies->text = std::to_string(count);
  if (reward) reward->text = std::to_string(count * LevelSelectionController::kRewardPerEnemy);
}

}  // namespace fs
