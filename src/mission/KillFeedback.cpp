/*
 * Switches a badge on at once and leaves a routine on `owner` to switch it off two seconds later.
 * The head shot adds a count-up whose progress is kept in `timer`, reset when its badge goes. The
 * routines use this object's members, so it must outlive them.
 */
#include "mission/KillFeedback.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/AudioManager.h"
#include "mission/ShowIf.h"
#include "platform/object/Behaviour.h"
#include "platform/time/Time.h"

namespace fs {

void KillFeedback::HeadShot(Behaviour& owner, int bonus) {
  Show(simpleKillImage, false);
  Show(headshotImage, true);
  if (AudioManager::instance) AudioManager::instance->PlayHeadShotSounds();
  score_counter = bonus;
  owner.StartRoutine("StartCounter", CountUp(1.7f, 0, static_cast<float>(bonus)));
  owner.StartRoutine("HeadShotImageOff", HeadShotOff());
}

Routine KillFeedback::CountUp(float duration, float start, float target) {
  while (timer < duration) {
    timer += Time::DeltaTime();
    // Rounded up: a bonus of 25 at half the duration gives 12.5 and shows 13.
    finalScore = std::ceil((target - start) * std::clamp(timer / duration, 0.0f, 1.0f)) + start;
    SetText(HeadShotCounterText, std::to_string(static_cast<int>(finalScore)));
    co_await NextFrame();
  }
}

Routine KillFeedback::HeadShotOff() {
  // Longer than the 1.7 second count, so the full bonus stays readable for about 0.3 seconds.
  co_await Seconds(2);
  Show(headshotImage, false);
  SetText(HeadShotCounterText, "");
  score_counter = 0;
  timer = 0;
}

void KillFeedback::Kill(Behaviour& owner) {
  Show(simpleKillImage, true);
  owner.StartRoutine("HideSimpleKill", KillOff());
}

Routine KillFeedback::KillOff() {
  co_await Seconds(2);
  Show(simpleKillImage, false);
}

}  // namespace fs
