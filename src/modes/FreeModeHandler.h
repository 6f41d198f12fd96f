#pragma once
// The free (Dirty Soldier) mode's match (mode 3): puts the player at one of the start points,
// counts the civilians killed and puts a new one on the path of each civilian removed.
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Runtime.h"

namespace fs {

class Animator;
class PathMover;
class SceneObject;
class Text;
class Transform;

class FreeModeHandler final : public Behaviour {
 public:
  static inline Ref<FreeModeHandler> instance;

  /// The screen's text animation shown when a coin is collected.
  Ref<Animator> coinTextAnim;
  /// The coin text under it, which shows the coins collected in this match (optional).
  Ref<Text> coinText;
  /// Civilian templates; a replacement picks one uniformly.
  std::vector<Prefab> civilians;
  /// Possible start points.
  std::vector<Ref<Transform>> playerPositions;
  /// The two player objects moved to the start point.
  Ref<SceneObject> fpsPlayer, mainFpsPlayer;
  /// Seconds of game time from a removal to its replacement.
  float reInstantiate_Time = 3;
  /// The civilian created last, and its path mover.
  Ref<SceneObject> clone;
  Ref<PathMover> lastMover;
  /// Civilians killed in this match.
  int killCount = 0;

  void Awake() override;
  /// The player is placed here rather than on waking: the level controller puts him at the
  /// level's start point when the look rig starts, and the match's start point comes after.
  void Start() override;
  void Update() override;

  /// Moves and turns both player objects to a start point picked uniformly.
  void SetPlayerPosition();
  /// Puts a new civilian at `position` on the path `mover` follows, `reInstantiate_Time`
  /// later; nothing when the mover is gone.
  void SetNewCivilian(PathMover* mover, glm::vec3 position);
  /// Shows the coin text and restarts its animation.
  void EnableCoinText();

 private:
  struct PathSettings;
  Routine Replace(PathSettings settings, glm::vec3 position);
};

}  // namespace fs
