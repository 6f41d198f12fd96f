#pragma once
// Leaving the game in the middle of a fight costs nothing: when the window loses the focus or
// the game goes to the background (minimised, a phone's home key) during play, the mission's
// pause screen opens, through its own pause button as a tap would, and the sound goes silent.
// Coming back changes nothing by itself: play and sound resume only when the player presses
// resume, so no one returns to a fight already lost. Where the pause button cannot be pressed
// (the briefing, a dialogue, the mission over) the clock is stopped already and only the sound
// is silenced until the focus returns.
#include <string>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class SceneObject;

class BackgroundPause : public Behaviour {
 public:
  /// The preference that turns it off (0; on by default), the settings' `PauseWhenUnfocused`:
  /// for a player who keeps a video beside the game, and for windows that share a display.
  static constexpr const char* kPrefKey = "PauseWhenUnfocused";

  /// The pause screen, shown while paused.
  Ref<SceneObject> pauseDialogue;
  std::string pauseButton = "Pause";

  void Update() override;
  void OnDisable() override;

  /// The sound is held silent by this component now.
  bool silenced() const { return silenced_; }

 private:
  void Silence();
  void Restore();

  bool away_ = false;
  bool silenced_ = false;
  bool pausedByUs_ = false;
  float volumeBefore_ = 1;
};

}  // namespace fs
