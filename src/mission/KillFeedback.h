#pragma once
// The kill feedback of play: the kill badge for two seconds, and the head-shot badge with its
// bonus counting up.
#include "platform/object/Ref.h"
#include "platform/routine/Routine.h"

namespace fs {

class Behaviour;
class SceneObject;
class Text;

class KillFeedback {
 public:
  Ref<SceneObject> headshotImage, simpleKillImage;
  /// The head-shot bonus counter.
  Ref<Text> HeadShotCounterText;
  /// The bonus while the head-shot badge shows; state of its count-up.
  int score_counter = 0;
  float timer = 0;
  float finalScore = 0;

  /// The head-shot badge, its `bonus` counted up; `owner` runs the count and the hiding.
  void HeadShot(Behaviour& owner, int bonus);
  void Kill(Behaviour& owner);

 private:
  Routine CountUp(float duration, float start, float target);
  Routine HeadShotOff();
  Routine KillOff();
};

}  // namespace fs
