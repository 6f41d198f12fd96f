/*
 * Runs the briefing as a chain of named routines on the owner. `Open` starts the wait that shows
 * the panel, which in turn starts the wait that shows the accept button and freezes time; `Accept`
 * cancels both by name and lets time run. The names given to `StartRoutine` and `StopRoutine` must
 * therefore stay the same. Texts come from the per-level tables unless an endless mode supplies
 * its own.
 */
#include "mission/MissionBriefing.h"

#include <fmt/format.h>

#include "core/Constants.h"
#include "mission/MissionBanners.h"
#include "mission/MissionPhrase.h"
#include "mission/ShowIf.h"
#include "platform/object/Behaviour.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "services/AdsUtility.h"

namespace fs {
namespace {

// Null when the table has no entry for the current level, so callers must test the result; the
// pointer refers into the table itself.
const std::string* AtLevel(const std::vector<std::string>& perLevel) {
  const int level = Constants::levelSelected;
  return level >= 0 && level < static_cast<int>(perLevel.size()) ? &perLevel[level] : nullptr;
}

// The endless modes share the vehicle levels' scene, whose per-level texts are the vehicle
// modes'; their own statement stands for any level.
const std::string* EndlessStatement(const std::string& scene, int chapter) {
  static const std::string kDirtySoldiers = "Eliminate All Dirty Soldiers";
  static const std::string kZombies = "Eliminate All Zombies";
  if (scene != "FreeZombieMode") return nullptr;
  if (chapter == 3) return &kDirtySoldiers;
  if (chapter == 4) return &kZombies;
  return nullptr;
}

}  // namespace

const std::string* MissionBriefing::Statement(const std::string& scene, int chapter) const {
  if (const std::string* endless = EndlessStatement(scene, chapter)) return endless;
  return AtLevel(missions);
}

void MissionBriefing::Open(Behaviour& owner, float seconds, int chapter, const MissionScreenLinks& links) {
  owner.StartRoutine("ActivateMissionStatement", Opening(owner, seconds, chapter, links));
}

// `owner` and `links` are held by reference across the wait, so both must outlive the routine.
Routine MissionBriefing::Opening(Behaviour& owner, float seconds, int chapter, const MissionScreenLinks& links) {
  // Counted in real time, because the mission scene starts with the time scale at 0 and a scaled
  // wait would not end.
  co_await RealSeconds(seconds);
  const std::string& scene = owner.gameObject().scene().name();
  // The vehicle modes' panel keeps the text its typewriter types.
  if (scene != "FreeZombieMode" || EndlessStatement(scene, chapter)) {
    if (const std::string* text = Statement(scene, chapter)) ShowPhrase(missionStatementText, *text);
  }
  Show(missionStatement, true);
  // An unset `isVideoPlaying` counts as no video, so the banner is shown.
  if (!(links.isVideoPlaying && links.isVideoPlaying())) ShowMissionDialogueBanner();
  owner.StartRoutine("ActiveAcceptedButton", ShowAcceptButton());
}

Routine MissionBriefing::ShowAcceptButton() {
  co_await RealSeconds(kAcceptDelay);
  Show(missionAcceptedButton, true);
  Time::SetTimeScale(0);
}

void MissionBriefing::Accept(Behaviour& owner, SceneObject& panel) {
  // A briefing opened a second time (the tutorial's skip does that) may still be waiting to
  // show itself or its button; either would freeze the game again after it was accepted.
  owner.StopRoutine("ActivateMissionStatement");
  owner.StopRoutine("ActiveAcceptedButton");
  Time::SetTimeScale(1);
  panel.SetActive(false);
  HideMissionBanners();
  owner.StartRoutine("DelayAfterMissionAcceptedOkButton", MarkGamePlay());
  if (Constants::levelSelected == 1 && TriggerIndicatorDialogue) {
    owner.StartRoutine("IndicatorDialogueActivationController", ShowIndicatorHint());
  }
  // Listeners are told last, when time runs again and the panel and banners are gone.
  onMissionAccept_Event.Invoke();
}

Routine MissionBriefing::MarkGamePlay() {
  // The flag is raised one real second after the accept, not at once.
  co_await RealSeconds(1);
  AdsUtility::gamePlay_ = 1;
}

Routine MissionBriefing::ShowIndicatorHint() {
  Show(TriggerIndicatorDialogue, true);
  co_await Seconds(3);
  Show(TriggerIndicatorDialogue, false);
}

void MissionBriefing::ShowLevelNumber(bool freeOrZombie) const {
  // The index is 0-based, so index 0 reads "Level - 1".
  SetText(LevelNumberTextForObjectiveDg, fmt::format("Level - {}", Constants::levelSelected + 1));
  if (freeOrZombie) ShowText(LevelNumberTextForObjectiveDg, false);
}

void MissionBriefing::ShowInGameLine(const std::string& scene, int chapter) const {
  if (const std::string* endless = EndlessStatement(scene, chapter)) {
    ShowPhrase(inGameMission, *endless);
  } else if (const std::string* text = AtLevel(inGameMissions)) {
    // With neither an endless statement nor a table entry, the line keeps its present text.
    ShowPhrase(inGameMission, *text);
  }
}

void MissionBriefing::CloseObjective() const {
  Show(objectiveDialogue, false);
  Time::SetTimeScale(1);
}

}  // namespace fs
