#pragma once
// What the player is told of the mission: the briefing that opens every mission and holds the
// game until it is accepted (behind the tutorial overlay on first play), the objective card
// with the level number, the mission line shown in play, and the second level's hint that
// follows the accept.
#include <string>
#include <vector>

#include "mission/MissionScreenLinks.h"
#include "platform/event/Event.h"
#include "platform/object/Ref.h"
#include "platform/routine/Routine.h"

namespace fs {

class Behaviour;
class SceneObject;
class Text;

class MissionBriefing {
 public:
  /// Real seconds before the briefing's accept button appears.
  static constexpr float kAcceptDelay = 4;

  Ref<SceneObject> missionStatement;
  Ref<Text> missionStatementText;
  Ref<SceneObject> missionAcceptedButton;
  /// Per level index: the mission statement (of the briefing and the pause dialogue) and the
  /// line shown in play, in English; the screen shows them in the player's language.
  std::vector<std::string> missions;
  std::vector<std::string> inGameMissions;
  Ref<Text> inGameMission;
  Ref<SceneObject> objectiveDialogue;
  Ref<Text> LevelNumberTextForObjectiveDg;
  /// The enemy activator's hint of the second level.
  Ref<SceneObject> TriggerIndicatorDialogue;
  /// The tutorial overlay of the first play.
  Ref<SceneObject> tutorialImage;
  /// Listeners told when the mission is accepted.
  Event<> onMissionAccept_Event;

  /// The mission statement of the briefing and the pause dialogue, in English: in scene
  /// `scene` an endless mode's own (`chapter` 3 or 4), else the current level's; none outside
  /// the table.
  const std::string* Statement(const std::string& scene, int chapter) const;
  /// The briefing, `seconds` real seconds from now; `owner` runs its waits.
  void Open(Behaviour& owner, float seconds, int chapter, const MissionScreenLinks& links);
  /// The briefing `panel` is accepted: play starts.
  void Accept(Behaviour& owner, SceneObject& panel);
  /// The objective card's level number; the free and zombie modes show none.
  void ShowLevelNumber(bool freeOrZombie) const;
  /// The mission line shown in play: the level's, or in scene `scene` an endless mode's own
  /// statement (`chapter` 3 or 4).
  void ShowInGameLine(const std::string& scene, int chapter) const;
  /// "Ok" on the objective card.
  void CloseObjective() const;

 private:
  Routine Opening(Behaviour& owner, float seconds, int chapter, const MissionScreenLinks& links);
  Routine ShowAcceptButton();
  Routine MarkGamePlay();
  Routine ShowIndicatorHint();
};

}  // namespace fs
