#pragma once
// A few process-wide values (the player health constant, the flag that lets the intro video
// play once per start of this component) and a delayed activation.
#include "core/Constants.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class _GameManager : public Behaviour {
 public:
  static constexpr int MAX_PLAYER_LEVEL = 10;
  static constexpr int PLAYER_MAX_HEALTH = 100;

  static inline Ref<_GameManager> Instance;
  static inline int& PlayerHealth = Constants::session.playerHealth;
  /// The level panel plays the intro video while this is set, and clears it.
  static inline bool& isVideo = Constants::session.isVideo;

  /// Shown by the cut-scene video player.
  Ref<SceneObject> skipVideo;
  Ref<SceneObject> WatchVideoSkip;

  /// Runs the game at normal speed and takes the instance.
  void Awake() override;
  void Start() override;

  /// Waits `time` seconds of scaled game time, then activates `go`.
  Routine Timer_To_Activate_Object(float time, Ref<SceneObject> go);
};

}  // namespace fs
