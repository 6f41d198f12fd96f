#pragma once
// The level screen of the animated front end: a grid of level buttons (each with children
// "Lock" and "Tick") and a preview of the chosen level with its enemy count and reward.
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Text;

class LevelSelectionController : public Behaviour {
 public:
  /// Coins shown per enemy of a level.
  static constexpr int kRewardPerEnemy = 115;
  /// Enemies of level indices 0 to 14; later levels keep the count shown before.
  static constexpr int kEnemies[] = {14, 20, 25, 30, 35, 11, 5, 10, 12, 15, 7, 12, 14, 15, 20};

  static inline Ref<LevelSelectionController> instance;

  std::vector<Ref<SceneObject>> levels;
  /// Copy of "lastLevelUnlock" (the number of the highest unlocked level).
  int lastlevelUnlock = 1;
  Ref<Text> levelNumberText;
  Ref<Text> level;
  /// The objective and reward texts are shown and hidden with their parents.
  Ref<Text> objectiveText;
  Ref<Text> totalRewardText;
  Ref<Text> objectiveTextHardCode;
  Ref<SceneObject> LockedImage;
  Ref<SceneObject> loadingScreen;

  void Start() override;

  /// Previews an open level.
  void SelectLevel(int levelIndex);
  /// Previews a locked level.
  void LockedLevel(int level1);

 private:
  void ShowPreviewParts(bool open);
};

}  // namespace fs
