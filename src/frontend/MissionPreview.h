#pragma once
// The card on the gun panel that says what the chosen level asks for before the player starts
// it: the level's number, how many enemies stand in it and the most coins it pays (the enemy
// count times the per-enemy reward of the level screen's preview). Modes without numbered
// levels hide it. It sits on an object of its own that stays active, so it refreshes every
// time the gun panel is shown.
#include <functional>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Text;

class MissionPreview : public Behaviour {
 public:
  /// Enemies of a level (mode index, 0-based level index); the level data knows them.
  std::function<int(int mode, int level)> enemyCount;
  /// Shown for levelled modes only.
  Ref<SceneObject> card;
  Ref<Text> levelNumber;
  Ref<Text> enemies;
  Ref<Text> reward;

  void OnEnable() override;
};

}  // namespace fs
