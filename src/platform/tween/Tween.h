#pragma once
// Tweens: a value moved from a start to an end over a time, with easing, a delay, loops, real
// or scaled time and a completion call.
//
//   Tween::Move(gun.transform(), centre, 0.4f).SetSnapping();
//   // `panel` is a Ref to a UI rect; as the target, its end ends the tween before the Ref dangles.
//   Tween::Vec2(from, to, 0.3f, [panel](glm::vec2 p) { panel->SetAnchoredPosition(p); })
//       .SetTarget(*panel).SetEase(Ease::OutBack).SetUnscaled();
//
// Transform tweens (`Move`, `LocalMove`, `Scale`) take their transform as target: they end
// silently when it is destroyed. A setter tween gets a target with `SetTarget`, and should, when
// its setter writes to a scene object. Tweens need the `TweenSystem`; without one they are
// refused with a log line and the handle is empty.
#include <functional>

#include <glm/glm.hpp>

#include "platform/tween/TweenSystem.h"

namespace fs {

class Transform;

/// Settings of one tween, set right after making it. Every call is a no-op once the tween has
/// ended, so a handle may be kept and used later without checking it.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(TweenId id) : id_(id) {}

  TweenId id() const { return id_; }
  /// True until the tween has completed or been killed.
  bool IsActive() const;

  TweenHandle& SetEase(Ease ease);
  /// Seconds (of the tween's clock) before the first pass starts; the start value of a
  /// transform tween is read when it does.
  TweenHandle& SetDelay(float seconds);
  /// `count` passes in all (1 is a single run), or -1 to repeat for ever.
  TweenHandle& SetLoops(int count, TweenLoop type = TweenLoop::Restart);
  /// Run on real time, unaffected by the time scale (for menus shown while the game is paused).
  TweenHandle& SetUnscaled(bool unscaled = true);
  /// Round every written value to whole units.
  TweenHandle& SetSnapping(bool snapping = true);
  /// Ties the tween to an object: it ends silently once the object is destroyed, and
  /// `Tween::Kill(object)` finds it.
  TweenHandle& SetTarget(const Object& target);
  /// Called once, after the last pass has written the end value (or when killed with
  /// `complete`). Never called for an endless tween unless it is killed with `complete`.
  TweenHandle& OnComplete(std::function<void()> call);
  /// Ends the tween; with `complete` it first jumps to its end value and runs its completion.
  void Kill(bool complete = false);

 private:
  TweenRecord* record() const;
  TweenId id_ = 0;
};

class Tween {
 public:
  /// Calls `setter` each frame with a value from `from` to `to` over `seconds`.
  static TweenHandle Float(float from, float to, float seconds, std::function<void(float)> setter);
  static TweenHandle Vec2(glm::vec2 from, glm::vec2 to, float seconds, std::function<void(glm::vec2)> setter);
  static TweenHandle Vec3(glm::vec3 from, glm::vec3 to, float seconds, std::function<void(glm::vec3)> setter);
  /// Moves the world position to `to` (metres) from where it is when the tween starts.
  static TweenHandle Move(Transform& transform, glm::vec3 to, float seconds);
  /// Moves the local position (metres, in the parent's space).
  static TweenHandle LocalMove(Transform& transform, glm::vec3 to, float seconds);
  /// Changes the local scale.
  static TweenHandle Scale(Transform& transform, glm::vec3 to, float seconds);

  /// Ends the tween of an id; returns false when it had already ended.
  static bool Kill(TweenId id, bool complete = false);
  /// Ends every tween targeting `target`; returns how many there were.
  static int Kill(const Object& target, bool complete = false);
  static bool IsActive(TweenId id);
};

}  // namespace fs
