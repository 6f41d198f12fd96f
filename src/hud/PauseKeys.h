#pragma once
// The keys of the mission's pause screen: "Pause" (P, the pad's Start) opens it in play and
// closes it again; "Cancel" (Escape, the pad's Back, a phone's back key) opens it in play and
// resumes from it. Each press goes through the screen's own buttons, as a finger would press
// them, so a key does nothing a tap could not: no pause under the briefing or once the mission
// has ended, when the pause button is covered or put away.
#include <string>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class PauseKeys : public Behaviour {
 public:
  /// The pause screen, shown while paused.
  Ref<SceneObject> pauseDialogue;
  /// Names of the buttons that open and close it.
  std::string pauseButton = "Pause";
  std::string resumeButton = "Resume";

  void Update() override;
};

}  // namespace fs
