#pragma once
// The facility that runs tweens: values moved from a start to an end over a time, with easing.
// Game code makes them through the `Tween` facade (platform/tween/Tween.h); this system steps
// them once a frame in the animation step (frame step 5), in the order they were made.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/runtime/System.h"
#include "platform/tween/Ease.h"

namespace fs {

/// Names a tween; ids are never reused in a process, so a stale one simply finds nothing.
using TweenId = uint64_t;

enum class TweenLoop {
  Restart,  // every pass runs from the start value to the end value
  Yoyo,     // passes alternate: start to end, then end back to start
};

/// One tween: what it drives, how it runs and how far it has got.
struct TweenRecord {
  TweenId id = 0;
  float seconds = 0;   // length of one pass
  float delay = 0;     // seconds before the first pass starts
  Ease ease = Ease::Linear;
  int loops = 1;       // passes in all; -1 repeats for ever
  TweenLoop loopType = TweenLoop::Restart;
  bool unscaled = false;  // runs on real time, also while the time scale is 0
  bool snapping = false;  // values are rounded to whole units
  /// When set, the tween ends silently (no completion call) once this object is destroyed.
  Ref<const Object> target;
  bool hasTarget = false;
  /// Reads the start value, once, when the delay has run out.
  std::function<void()> begin;
  /// Writes the value for an eased share of the way (0 the start, 1 the end; back and
  /// elastic curves go beyond), rounded when `snapping`.
  std::function<void(float share, bool snapping)> apply;
  std::function<void()> onComplete;

  // Progress.
  float delayLeft = 0;
  float elapsed = 0;  // seconds into the current pass
  int pass = 0;
  bool begun = false;
  bool dead = false;
};

class TweenSystem final : public System {
 public:
  /// Starts a tween of one pass of `seconds` and returns its id; the handle sets the rest.
  TweenId Add(float seconds, std::function<void()> begin, std::function<void(float, bool)> apply);
  /// The live tween of an id, or nullptr once it has ended or been killed.
  TweenRecord* Find(TweenId id);
  /// Ends a tween; with `complete` it first jumps to its end value and runs its completion.
  bool Kill(TweenId id, bool complete);
  /// Ends every tween whose target is `target`; returns how many.
  int Kill(const Object& target, bool complete);
  size_t activeCount() const;

  /// Frame step 5: scaled tweens advance by `dt`, unscaled ones by the real frame time.
  void Animate(float dt) override;

 private:
  void Step(TweenRecord& tween, float dt);
  void Finish(TweenRecord& tween);

  std::vector<std::unique_ptr<TweenRecord>> tweens_;
};

}  // namespace fs
