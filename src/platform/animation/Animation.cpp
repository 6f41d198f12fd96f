/*
 * Keeps a list of named clip states and blends the playing ones into one pose each step. Play and
 * CrossFade only choose which states of a layer run and what weight they head for. Advance then
 * carries out the fades, moves the playheads, blends the layers and applies the pose. Events met
 * on the way are queued and dispatched last, once the states have settled.
 */
#include "platform/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/object/Transform.h"

namespace fs {

AnimationState& Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
  if (name.empty()) name = clip->name();
  if (AnimationState* existing = GetState(name)) {
    Log::Tracef("Animation on {}: a clip named {} is there already", this->name(), name);
    // The existing state keeps its own clip; the one passed in is dropped.
    return *existing;
  }
  states_.push_back(std::make_unique<AnimationState>(std::move(name), std::move(clip)));
  return *states_.back();
}

AnimationState* Animation::GetState(std::string_view name) {
  for (auto& s : states_) {
    if (s->name() == name) return s.get();
  }
  return nullptr;
}

AnimationState* Animation::Require(std::string_view name) {
  AnimationState* s = GetState(name);
  if (!s) Log::Tracef("Animation on {}: no clip named {}", this->name(), name);
  return s;
}

void Animation::SetWrapMode(WrapMode mode) {
  for (auto& s : states_) s->wrapMode = mode;
}

bool Animation::Play() { return Play(clip); }

bool Animation::Play(std::string_view name) {
  AnimationState* s = Require(name);
  if (!s) return false;
  for (auto& other : states_) {
    if (other.get() != s && other->layer == s->layer && other->enabled()) other->Disable();
  }
  // Enabling a playing state again would zero its played time and mark its current time as a fresh
  // start, firing an event there twice.
  if (!s->enabled()) s->Enable();
  s->SetWeight(1);
  return true;
}

bool Animation::CrossFade(std::string_view name, float fadeSeconds) {
  if (fadeSeconds <= 0) return Play(name);
  AnimationState* s = Require(name);
  if (!s) return false;
  for (auto& other : states_) {
    if (other.get() == s || other->layer != s->layer || !other->enabled()) continue;
    other->fading_ = true;
    other->fadeTarget_ = 0;
    // The rate comes from the present weight, so a state at 0.6 fading over 0.3 s loses 2 per
    // second and reaches 0 on time, even when an earlier fade was cut short.
    other->fadeRate_ = other->weight() / fadeSeconds;
    other->stopAfterFade_ = true;
  }
  if (!s->enabled()) {
    s->Enable();
    // Enable leaves the weight alone, and a state that has never played starts with 1, so without
    // this it would pop in at full weight.
    s->weight_ = 0;
  }
  s->fading_ = true;
  s->fadeTarget_ = 1;
  s->fadeRate_ = (1 - s->weight()) / fadeSeconds;
  s->stopAfterFade_ = false;
  return true;
}

void Animation::Stop() {
  for (auto& s : states_) s->Disable();
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = Require(name)) s->Disable();
}

void Animation::Rewind(std::string_view name) {
  if (AnimationState* s = Require(name)) s->SetTime(0);
}

bool Animation::IsPlaying(std::string_view name) const {
  for (const auto& s : states_) {
    if (s->name() == name) return s->enabled();
  }
  return false;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled(); });
}

void Animation::OnEnable() {
  ClipPlayer::OnEnable();
  if (playAutomatically && !clip.empty() && !isPlaying()) Play();
}

void Animation::Advance(float dt) {
  // 1. Fades move weights toward their targets; a state faded out stops.
  for (auto& s : states_) {
    if (!s->enabled() || !s->fading_) continue;
    const float step = s->fadeRate_ * dt;
    // Snapping when the rest is within one step keeps the weight from overshooting. A fade already
    // at its target has rate 0 and ends here at once.
    if (std::abs(s->fadeTarget_ - s->weight_) <= step) {
      s->weight_ = s->fadeTarget_;
      s->fading_ = false;
      if (s->stopAfterFade_ && s->weight_ <= 0) s->Disable();
    } else {
      s->weight_ += s->fadeTarget_ > s->weight_ ? step : -step;
    }
  }

  // 2. Playheads; a Once state that runs off an end shows that end this frame, then stops.
  order_.clear();
  ended_.clear();
  for (auto& s : states_) {
    if (!s->enabled()) continue;
    // An ended state still goes into order_ below. Disabling it here would zero its time and
    // weight before its last pose is blended.
    if (!s->Advance(dt * s->speed, [this](const ClipEvent& e) { QueueEvent(e); })) ended_.push_back(s.get());
    order_.push_back(s.get());
  }

  // 3. Pose, layer by layer from the highest.
  std::stable_sort(order_.begin(), order_.end(),
                   [](const AnimationState* a, const AnimationState* b) { return a->layer > b->layer; });
  pose_.Begin();
  for (size_t i = 0; i < order_.size();) {
    const int layer = order_[i]->layer;
    pose_.BeginLayer();
    for (; i < order_.size() && order_[i]->layer == layer; ++i) {
      AnimationState& s = *order_[i];
      // bindings_ starts empty, so a clip with curves is bound on its first blend and the result
      // is kept for later steps.
      if (s.bindings_.size() != s.clip().curves().size()) s.bindings_ = pose_.Bind(transform(), s.clip());
      pose_.Add(s.clip(), s.bindings_, s.sampleTime(), s.weight());
    }
    pose_.EndLayer();
  }
  ApplyPose();

  // 4. Ended states stop; then the events of the step.
  for (AnimationState* s : ended_) s->Disable();
  // Comes after the ended states are disabled, so a handler that plays the same clip again is not
  // undone.
  DispatchEvents();
}

}  // namespace fs
