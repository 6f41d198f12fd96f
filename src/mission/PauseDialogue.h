#pragma once
// The pause dialogue of a mission: opened by the "Pause" button, closed by "Resume". It shows
// the level's mission statement and holds the mission's settings (today the look sensitivity);
// a new setting of the pause screen belongs here.
#include <string>

#include "mission/MissionScreenLinks.h"
#include "platform/event/Event.h"
#include "platform/object/Ref.h"

namespace fs {

class SceneObject;
class Slider;
class Text;

class PauseDialogue {
 public:
  Ref<SceneObject> pauseDialogue;
  Ref<Text> pauseMissionStatementText;
  /// Look sensitivity.
  Ref<Slider> slider;
  /// The dialogue is open.
  bool isPaused = false;
  /// Listeners told that play goes on.
  Event<> onResumeEvent;

  /// Opens the dialogue over `missionStatement` (none leaves the line as it is); `onPause`
  /// hears of it before the dialogue shows. The time scale stays as it is.
  void Open(const std::string* missionStatement, const Event<>& onPause);
  /// Closes it and lets play go on at full speed.
  void Resume();
  void Hide() const;
  /// The slider shows the stored look sensitivity (without telling its listeners).
  void ShowStoredLookSensitivity() const;
  /// Stores the slider's sensitivity as the player's setting.
  void StoreLookSensitivity() const;
  /// The look pad turns at the stored sensitivity.
  void ApplyLookSensitivity(const MissionScreenLinks& links) const;
};

}  // namespace fs
