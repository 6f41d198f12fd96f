/*
 * Opens and closes the pause dialogue and carries the look sensitivity between its slider, the
 * stored setting and the rig. The setting is the meeting point: the slider is stored there first,
 * and `ApplyLookSensitivity` reads it from there.
 */
#include "mission/PauseDialogue.h"

#include "core/AudioManager.h"
#include "core/GameSettings.h"
#include "mission/MissionBanners.h"
#include "mission/MissionPhrase.h"
#include "mission/ShowIf.h"
#include "platform/time/Time.h"
#include "platform/ui/Slider.h"

namespace fs {

void PauseDialogue::Open(const std::string* missionStatement, const Event<>& onPause) {
  ShowMissionDialogueBanner();
  isPaused = true;
  // `isPaused` is already true here, so a listener that reads it sees the paused state.
  onPause.Invoke();
  if (missionStatement) ShowPhrase(pauseMissionStatementText, *missionStatement);
  if (AudioManager* audio = AudioManager::instance.get()) audio->StopBgMusic();
  Show(pauseDialogue, true);
}

void PauseDialogue::Resume() {
  // Full speed comes back before `onResumeEvent`, so listeners run with time moving again.
  Time::SetTimeScale(1);
  HideMissionBanners();
  isPaused = false;
  onResumeEvent.Invoke();
  if (AudioManager* audio = AudioManager::instance.get()) audio->ResumeBgMusic();
  Show(pauseDialogue, false);
}

void PauseDialogue::Hide() const { Show(pauseDialogue, false); }

void PauseDialogue::ShowStoredLookSensitivity() const {
  // A notifying set could make a listener store the value just read.
  if (slider) slider->SetValueWithoutNotify(GameSettings::Get(Setting::LookSensitivity));
}

void PauseDialogue::StoreLookSensitivity() const {
  if (slider) GameSettings::Set(Setting::LookSensitivity, slider->value());
}

void PauseDialogue::ApplyLookSensitivity(const MissionScreenLinks& links) const {
  if (links.setLookSensitivity) links.setLookSensitivity(GameSettings::Get(Setting::LookSensitivity));
}

}  // namespace fs
