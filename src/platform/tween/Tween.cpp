/*
 * Makes tweens and lets callers adjust them afterwards. Each factory wraps its work in two
 * closures, one that reads the start value and one that writes a share of the way, and hands them
 * to the tween system, which calls them as time passes. The returned handle holds only an id and
 * looks the record up again on every call, so it never keeps a pointer to a record the system has
 * erased.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <memory>

#include "platform/log/Log.h"
#include "platform/object/Transform.h"
#include "platform/runtime/Runtime.h"

namespace fs {
namespace {

TweenSystem* Tweens() { return Runtime::Get().GetSystem<TweenSystem>(); }

float Round(float v) { return std::round(v); }
template <class V>
V Round(V v) { return glm::round(v); }

// A tween of a value type: interpolates linearly by the eased share, so back and elastic curves
// overshoot past either end.
template <class V>
TweenHandle Start(V from, V to, float seconds, std::function<void(V)> setter) {
  TweenSystem* system = Tweens();
  if (!system) {
    Log::Trace("Tween: no TweenSystem in this runtime; tween refused");
    return {};
  }
  // The setter is moved into the closure, which the system then keeps for the tween's life. A
  // share of 1.1 on a tween from 0 to 10 writes 11.
  auto apply = [from, to, setter = std::move(setter)](float share, bool snapping) {
    const V v = from + (to - from) * share;
    setter(snapping ? Round(v) : v);
  };
  // Both ends are already known, so there is nothing to read at the start.
  return TweenHandle(system->Add(seconds, [] {}, std::move(apply)));
}

// A tween of a transform property that starts from the property's value when the tween starts.
TweenHandle StartTransform(Transform& transform, glm::vec3 to, float seconds,
                           glm::vec3 (Transform::*get)() const, void (Transform::*set)(glm::vec3)) {
  TweenSystem* system = Tweens();
  if (!system) {
    Log::Trace("Tween: no TweenSystem in this runtime; tween refused");
    return {};
  }
  // Shared by both closures: `begin` fills it once the delay has run out, and `apply` reads it on
  // every step after that.
  auto from = std::make_shared<glm::vec3>();
  // The closures outlive this call, so they hold a Ref and check it instead of keeping the
  // reference, which would dangle if the transform were destroyed.
  const Ref<Transform> ref(transform);
  auto begin = [ref, from, get] {
    if (Transform* t = ref.get()) *from = (t->*get)();
  };
  auto apply = [ref, from, to, set](float share, bool snapping) {
    Transform* t = ref.get();
    if (!t) return;
    const glm::vec3 v = *from + (to - *from) * share;
    (t->*set)(snapping ? glm::round(v) : v);
  };
  TweenHandle handle(system->Add(seconds, std::move(begin), std::move(apply)));
  handle.SetTarget(transform);
  return handle;
}

}  // namespace

TweenRecord* TweenHandle::record() const {
  // Checked before asking for the runtime, so a handle that outlives it just finds nothing.
  if (id_ == 0 || !Runtime::Exists()) return nullptr;
  TweenSystem* system = Tweens();
  return system ? system->Find(id_) : nullptr;
}

bool TweenHandle::IsActive() const { return record() != nullptr; }

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (TweenRecord* r = record()) r->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (TweenRecord* r = record()) {
    r->delay = std::max(0.0f, seconds);
    // Once the first pass has begun, a new delay is only recorded and doesn't hold the tween back.
    if (!r->begun) r->delayLeft = r->delay;
  }
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, TweenLoop type) {
  if (TweenRecord* r = record()) {
    // Any negative count means endless, and 0 becomes a single pass.
    r->loops = count < 0 ? -1 : std::max(1, count);
    r->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
  // The clock is chosen anew each frame, so this may also change while the tween runs.
  if (TweenRecord* r = record()) r->unscaled = unscaled;
  return *this;
}

TweenHandle& TweenHandle::SetSnapping(bool snapping) {
  if (TweenRecord* r = record()) r->snapping = snapping;
  return *this;
}

TweenHandle& TweenHandle::SetTarget(const Object& target) {
  if (TweenRecord* r = record()) {
    r->target = Ref<const Object>(&target);
    // Kept apart from the Ref, because an empty Ref alone can't tell a destroyed target from one
    // that was never set.
    r->hasTarget = true;
  }
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> call) {
  // A tween holds one completion call, so a second replaces the first. On an ended tween the call
  // is dropped and never runs.
  if (TweenRecord* r = record()) r->onComplete = std::move(call);
  return *this;
}

// Completing a yoyo with an even number of passes writes the start value, since that is where it
// would have ended.
void TweenHandle::Kill(bool complete) {
  if (record()) Tweens()->Kill(id_, complete);
}

TweenHandle Tween::Float(float from, float to, float seconds, std::function<void(float)> setter) {
  return Start(from, to, seconds, std::move(setter));
}
TweenHandle Tween::Vec2(glm::vec2 from, glm::vec2 to, float seconds, std::function<void(glm::vec2)> setter) {
  return Start(from, to, seconds, std::move(setter));
}
TweenHandle Tween::Vec3(glm::vec3 from, glm::vec3 to, float seconds, std::function<void(glm::vec3)> setter) {
  return Start(from, to, seconds, std::move(setter));
}

TweenHandle Tween::Move(Transform& transform, glm::vec3 to, float seconds) {
  return StartTransform(transform, to, seconds, &Transform::position, &Transform::SetPosition);
}
TweenHandle Tween::LocalMove(Transform& transform, glm::vec3 to, float seconds) {
  return StartTransform(transform, to, seconds, &Transform::localPosition, &Transform::SetLocalPosition);
}
TweenHandle Tween::Scale(Transform& transform, glm::vec3 to, float seconds) {
  return StartTransform(transform, to, seconds, &Transform::localScale, &Transform::SetLocalScale);
}

bool Tween::Kill(TweenId id, bool complete) {
  TweenSystem* system = Tweens();
  // The system marks a tween dead before running its completion, so a completion that kills its
  // own id gets false here and doesn't run again.
  return system && system->Kill(id, complete);
}

int Tween::Kill(const Object& target, bool complete) {
  TweenSystem* system = Tweens();
  return system ? system->Kill(target, complete) : 0;
}

bool Tween::IsActive(TweenId id) { return TweenHandle(id).IsActive(); }

}  // namespace fs
