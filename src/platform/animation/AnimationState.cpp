/*
 * Moves one clip's playhead and reports the events it passes. Advance cuts a step into stretches
 * that stop at the clip's ends, fires the events of each stretch through FireBetween, and lets the
 * wrap mode decide what follows. Starting or setting the time raises fromStart_, which the next
 * moving step uses up to include an event exactly at the start.
 */
#include "platform/animation/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fs {

AnimationState::AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : wrapMode(clip->wrapMode()), name_(std::move(name)), clip_(std::move(clip)) {}

void AnimationState::SetTime(float seconds) {
  time_ = std::clamp(seconds, 0.0f, length());
  fromStart_ = true;
}

float AnimationState::normalizedTime() const { return length() > 0 ? time_ / length() : 0.0f; }

void AnimationState::SetNormalizedTime(float normalized) { SetTime(normalized * length()); }

void AnimationState::SetWeight(float weight) {
  weight_ = std::clamp(weight, 0.0f, 1.0f);
  fading_ = false;
}

void AnimationState::Enable() {
  enabled_ = true;
  fromStart_ = true;
  played_ = 0;
  bounce_ = 1;
}

void AnimationState::Disable() {
  enabled_ = false;
  fading_ = false;
  weight_ = 0;
  time_ = 0;
  bounce_ = 1;
}

void AnimationState::FireBetween(float from, float to, bool inclusive,
                                 const std::function<void(const ClipEvent&)>& fire) const {
  const auto& events = clip_->events();
  if (from <= to) {
    for (const ClipEvent& e : events) {
      if ((inclusive ? e.time >= from : e.time > from) && e.time <= to) fire(e);
    }
  } else {
    // Running backwards, events are walked from last to first so they fire in the order passed.
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
      if ((inclusive ? it->time <= from : it->time < from) && it->time >= to) fire(*it);
    }
  }
}

bool AnimationState::Advance(float delta, const std::function<void(const ClipEvent&)>& fire) {
  // Returning before fromStart_ is cleared keeps the start event pending through a paused frame.
  if (delta == 0) return true;
  const float length = this->length();
  // Counts the whole step even while ClampForever holds its end, so an exit time beyond 1 can
  // still be reached.
  played_ += std::abs(delta);
  bool inclusive = std::exchange(fromStart_, false);
  if (length <= 0) {
    // A clip of no length is one instant: its events fire on the first step only.
    if (inclusive) FireBetween(0, 0, true, fire);
    return wrapMode != WrapMode::Once;
  }
  float remaining = std::abs(delta);
  int direction = (delta > 0 ? 1 : -1) * bounce_;
  // With length 1, time 0.8 and a step of 0.5, the first pass uses 0.2 to reach the end. Loop then
  // goes on from 0 to 0.3, while PingPong turns back to 0.7.
  while (remaining > 0) {
    const float end = direction > 0 ? length : 0.0f;
    const float room = std::abs(end - time_);
    const float step = std::min(remaining, room);
    // Landing on `end` itself avoids a rounding error that could miss an event placed there.
    const float next = step == room ? end : time_ + static_cast<float>(direction) * step;
    FireBetween(time_, next, inclusive, fire);
    inclusive = false;
    time_ = next;
    remaining -= step;
    if (step < room) break;
    // At an end.
    switch (wrapMode) {
      case WrapMode::Once:
        return false;
      case WrapMode::ClampForever:
        return true;
      case WrapMode::Loop:
        if (remaining <= 0) return true;  // wraps on the next step, so the end pose shows
        time_ = direction > 0 ? 0.0f : length;
        inclusive = true;
        break;
      case WrapMode::PingPong:
        direction = -direction;
        // The turn is kept in bounce_ so the next frame continues on the same leg. As `inclusive`
        // is false by now, the event at the end does not fire again.
        bounce_ = -bounce_;
        break;
    }
  }
  return true;
}

}  // namespace fs
