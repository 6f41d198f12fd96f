#pragma once
// The zombie mode's match (mode 4): puts the player at one of the start points, keeps
// `totalZombiesToSpawn` zombies alive at the spawn points the detector found near him, one
// replacement ordered for each death, and counts the kills. The match sets no target: it goes
// on until the player dies or leaves it.
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Runtime.h"

namespace fs {

class Animator;
class SceneObject;
class Text;
class Transform;

class ZombieModeHandler final : public Behaviour {
 public:
  static inline Ref<ZombieModeHandler> instance;

  /// The screen's text animation shown when a coin is collected.
  Ref<Animator> coinTextAnim;
  /// The coin text under it, which shows the coins collected in this match (optional).
  Ref<Text> coinText;
  /// Possible start points.
  std::vector<Ref<Transform>> playerPositions;
  /// The two player objects moved to the start point.
  Ref<SceneObject> fpsPlayer, mainFpsPlayer;
  /// Zombie templates; each spawn picks one uniformly.
  std::vector<Prefab> zombies;
  /// Seconds of game time between ordering a zombie and its appearance.
  float reInstantiate_Time = 2;
  /// The zombie created last.
  Ref<SceneObject> clone;
  /// Zombies kept alive, and the fewest known spawn points before any spawn.
  int totalZombiesToSpawn = 3;
  /// Zombies ordered and not yet killed.
  int zombiesSpawned = 0;
  /// Zombies killed in this match.
  int killCount = 0;

  void Awake() override;
  /// The player is placed here rather than on waking: the level controller puts him at the
  /// level's start point when the look rig starts, and the match's start point comes after.
  void Start() override;
  void Update() override;

  /// Moves and turns both player objects to a start point picked uniformly.
  void SetPlayerPosition();
  /// Orders zombies, one a frame, until `totalZombiesToSpawn` are ordered.
  Routine Zombies();
  /// Shows the coin text and restarts its animation.
  void EnableCoinText();
  /// A zombie died: the count goes up, its place is freed and a replacement ordered.
  void ZombieKilled();

  /// Zombies created and not yet dead.
  int alive() const { return alive_; }

 private:
  void TrySpawn();
  Routine InstantiateZombie(glm::vec3 position);

  int alive_ = 0;
};

}  // namespace fs
