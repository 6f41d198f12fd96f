#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/runtime/Runtime.h"

namespace fs {
namespace {
TweenId lastId = 0;
// Frame times are floats: sixty frames of 1/60 s may sum to a hair under a second, and a
// one-second tween should still end on the sixtieth frame, not the sixty-first.
constexpr float kSlack = 1e-4f;
}  // namespace

TweenId TweenSystem::Add(float seconds, std::function<void()> begin,
                         std::function<void(float, bool)> apply) {
  auto tween = std::make_unique<TweenRecord>();
  tween->id = ++lastId;
  tween->seconds = std::max(0.0f, seconds);
  tween->begin = std::move(begin);
  tween->apply = std::move(apply);
  tweens_.push_back(std::move(tween));
  return lastId;
}

TweenRecord* TweenSystem::Find(TweenId id) {
  for (auto& t : tweens_) {
    if (t->id == id && !t->dead) return t.get();
  }
  return nullptr;
}

bool TweenSystem::Kill(TweenId id, bool complete) {
  TweenRecord* tween = Find(id);
  if (!tween) return false;
  if (complete) {
    Finish(*tween);
  } else {
    tween->dead = true;
  }
  return true;
}

int TweenSystem::Kill(const Object& target, bool complete) {
  int killed = 0;
  // Index loop: a completion may start new tweens.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    TweenRecord& t = *tweens_[i];
    if (t.dead || !t.hasTarget || t.target.handle() != target.handle()) continue;
    if (complete) {
      Finish(t);
    } else {
      t.dead = true;
    }
    ++killed;
  }
  return killed;
}

size_t TweenSystem::activeCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                           [](const auto& t) { return !t->dead; }));
}

void TweenSystem::Finish(TweenRecord& tween) {
  tween.dead = true;
  if (tween.hasTarget && !tween.target) return;
  if (!tween.begun) {
    tween.begun = true;
    tween.begin();
  }
  // A yoyo of an even number of passes ends where it started.
  const bool backAtStart = tween.loopType == TweenLoop::Yoyo && tween.loops > 0 && tween.loops % 2 == 0;
  tween.apply(backAtStart ? 0.0f : 1.0f, tween.snapping);
  if (tween.onComplete) tween.onComplete();
}

void TweenSystem::Step(TweenRecord& tween, float dt) {
  // 1. A destroyed target ends the tween before anything touches it.
  if (tween.hasTarget && !tween.target) {
    tween.dead = true;
    return;
  }
  // 2. The delay, with what is left of this frame carried into the first pass.
  if (tween.delayLeft > 0) {
    tween.delayLeft -= dt;
    if (tween.delayLeft > 0) return;
    dt = -tween.delayLeft;
    tween.delayLeft = 0;
  }
  if (!tween.begun) {
    tween.begun = true;
    tween.begin();
  }
  // 3. Passes: a long frame may cross several.
  tween.elapsed += dt;
  const bool endless = tween.loops < 0;
  while (tween.seconds > 0 && tween.elapsed + kSlack >= tween.seconds &&
         (endless || tween.pass + 1 < tween.loops)) {
    tween.elapsed = std::max(0.0f, tween.elapsed - tween.seconds);
    ++tween.pass;
  }
  const bool finished = !endless && tween.elapsed + kSlack >= tween.seconds;
  if (finished) {
    Finish(tween);
    return;
  }
  // 4. The value of this frame; a yoyo's odd passes run the curve backwards.
  const float t = tween.seconds > 0 ? tween.elapsed / tween.seconds : 1.0f;
  const bool backwards = tween.loopType == TweenLoop::Yoyo && tween.pass % 2 == 1;
  tween.apply(ApplyEase(tween.ease, backwards ? 1 - t : t), tween.snapping);
}

void TweenSystem::Animate(float dt) {
  const float realDt = Runtime::Get().time().unscaledDeltaTime;
  // Tweens made during this pass (by a completion) start next frame.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenRecord& tween = *tweens_[i];
    if (!tween.dead) Step(tween, tween.unscaled ? realDt : dt);
  }
  std::erase_if(tweens_, [](const auto& t) { return t->dead; });
}

}  // namespace fs
