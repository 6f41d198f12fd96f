/*
 * Runs a state machine over clips, driven by named parameters. SetController copies the parameter
 * defaults and makes one playback per controller state, so values_, playback_ and startOffset_
 * share the controller's indices. Callers set parameters at any time; Advance tests the links
 * against them, moves the current state and the one being blended in, and mixes the two. current_
 * and next_ are state indices, with -1 for none. Events are queued during the step and dispatched
 * last, so a handler that switches state does not disturb the blend.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/object/Transform.h"

namespace fs {
namespace {

// The name getters return a reference, so the empty answer needs an object that outlives the call.
const std::string kNoState;

// What a state without a clip plays: one second of nothing.
std::shared_ptr<const AnimationClip> EmptyClip() {
  // The length of 1 makes normalized time equal to seconds played at speed 1, so exit times also
  // work on a state without a clip.
  static const auto clip = std::make_shared<const AnimationClip>("", 1.0f, WrapMode::Loop);
  return clip;
}

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Float: return "float";
  }
  return "?";
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  playback_.clear();
  startOffset_.clear();
  pose_.Clear();
  // The old indices must go before the early return, as playback_ is empty by now.
  current_ = next_ = -1;
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters()) values_.push_back(p.defaultValue);
  for (const AnimatorState& s : controller_->states()) {
    auto state = std::make_unique<AnimationState>(s.name, s.clip ? s.clip : EmptyClip());
    // A state holds the end of a clip that does not loop.
    if (state->wrapMode == WrapMode::Once) state->wrapMode = WrapMode::ClampForever;
    state->speed = s.speed;
    playback_.push_back(std::move(state));
    startOffset_.push_back(0);
  }
  // Enter indexes playback_, so it waits until all states are built. Without a default state,
  // Advance does nothing until Play or CrossFade picks one.
  if (controller_->defaultState() >= 0) Enter(controller_->defaultState(), 0);
}

// The setters and getters all look up their index here. An unknown name or a wrong type is logged
// and gives -1, which makes a setter do nothing and a getter return false or 0.
int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
  const int p = controller_ ? controller_->FindParameter(name) : -1;
  if (p < 0) {
    Log::Tracef("Animator on {}: no parameter {}", this->name(), name);
    return -1;
  }
  const AnimatorParameterType actual = controller_->parameters()[static_cast<size_t>(p)].type;
  if (actual != type) {
    Log::Tracef("Animator on {}: parameter {} is a {}, not a {}", this->name(), name, TypeName(actual),
                TypeName(type));
    return -1;
  }
  return p;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int p = Parameter(name, AnimatorParameterType::Bool); p >= 0) values_[size_t(p)] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
  const int p = Parameter(name, AnimatorParameterType::Bool);
  return p >= 0 && values_[size_t(p)] != 0;
}
void Animator::SetTrigger(std::string_view name) {
  if (int p = Parameter(name, AnimatorParameterType::Trigger); p >= 0) values_[size_t(p)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int p = Parameter(name, AnimatorParameterType::Trigger); p >= 0) values_[size_t(p)] = 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (int p = Parameter(name, AnimatorParameterType::Float); p >= 0) values_[size_t(p)] = value;
}
float Animator::GetFloat(std::string_view name) const {
  const int p = Parameter(name, AnimatorParameterType::Float);
  return p >= 0 ? values_[size_t(p)] : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
  const int p = Parameter(name, AnimatorParameterType::Int);
  // Integers share the float storage, which holds whole numbers exactly up to 16,777,216 either
  // way from zero.
  if (p >= 0) values_[size_t(p)] = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
  const int p = Parameter(name, AnimatorParameterType::Int);
  return p >= 0 ? static_cast<int>(values_[size_t(p)]) : 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const int s = controller_ ? controller_->FindState(state) : -1;
  if (s < 0) {
    Log::Tracef("Animator on {}: no state {}", name(), state);
    return;
  }
  // Drops a blend under way; otherwise Advance would carry on toward the old target.
  next_ = -1;
  Enter(s, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds) {
  const int s = controller_ ? controller_->FindState(state) : -1;
  if (s < 0) {
    Log::Tracef("Animator on {}: no state {}", name(), state);
    return;
  }
  BeginTransition(s, seconds);
}

const std::string& Animator::currentStateName() const {
  return current_ >= 0 ? playback_[size_t(current_)]->name() : kNoState;
}

const std::string& Animator::nextStateName() const {
  return next_ >= 0 ? playback_[size_t(next_)]->name() : kNoState;
}

float Animator::NormalizedTime(int state) const {
  if (state < 0) return 0;
  const AnimationState& s = *playback_[size_t(state)];
  // Not wrapped at 1: a 2 s clip started at 0.25 and played for 3 s gives 0.25 + 1.5 = 1.75. A
  // clip of no length counts as finished at once.
  return startOffset_[size_t(state)] + (s.length() > 0 ? s.playedSeconds() / s.length() : 1.0f);
}

void Animator::Enter(int state, float normalizedTime) {
  AnimationState& s = *playback_[size_t(state)];
  // Restarts the played time, so a state entered again counts its exit time afresh. The start time
  // has to be set afterwards because Disable rewinds.
  s.Disable();
  s.Enable();
  const float start = std::clamp(normalizedTime, 0.0f, 1.0f);
  // Backwards states start from their end.
  s.SetNormalizedTime(s.speed * speed < 0 && normalizedTime == 0 ? 1.0f : start);
  // Holds the requested start, not the playhead: a backwards state placed at its end still counts
  // its progress up from 0.
  startOffset_[size_t(state)] = start;
  current_ = state;
}

void Animator::BeginTransition(int state, float seconds) {
  // A state has a single playhead and cannot blend with itself, so a transition to the current
  // state restarts it at once. With no current state there is nothing to blend from.
  if (seconds <= 0 || state == current_ || current_ < 0) {
    next_ = -1;
    Enter(state, 0);
    return;
  }
  const int from = current_;
  Enter(state, 0);
  // Enter has made the new state current. The old one is put back and stays current until Advance
  // finishes the blend.
  current_ = from;
  next_ = state;
  blendElapsed_ = 0;
  blendDuration_ = seconds;
}

bool Animator::Holds(const AnimatorController::Link& link) const {
  // A negative exit time sets no condition. Progress keeps growing past the exit time, so the link
  // can still be taken later, when its tests come true.
  if (link.exitTime >= 0 && NormalizedTime(current_) < link.exitTime) return false;
  for (const auto& test : link.tests) {
    const float v = values_[size_t(test.parameter)];
    bool ok = false;
    switch (test.mode) {
      case ConditionMode::If: ok = v != 0; break;
      case ConditionMode::IfNot: ok = v == 0; break;
      case ConditionMode::Greater: ok = v > test.threshold; break;
      case ConditionMode::Less: ok = v < test.threshold; break;
      case ConditionMode::Equals: ok = v == test.threshold; break;
      case ConditionMode::NotEqual: ok = v != test.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::Take(const AnimatorController::Link& link) {
  // Only the triggers tested by the link taken are used up. Others stay set, including those
  // raised during a blend, and are tested when links are next checked.
  for (const auto& test : link.tests) {
    if (controller_->parameters()[size_t(test.parameter)].type == AnimatorParameterType::Trigger) {
      values_[size_t(test.parameter)] = 0;
    }
  }
  BeginTransition(link.to, link.duration);
}

void Animator::Blend(int state, float weight) {
  AnimationState& s = *playback_[size_t(state)];
  if (s.bindings_.size() != s.clip().curves().size()) s.bindings_ = pose_.Bind(transform(), s.clip());
  // The weight comes from the transition; the state's own weight is not used here.
  pose_.Add(s.clip(), s.bindings_, s.sampleTime(), weight);
}

void Animator::Advance(float dt) {
  if (!controller_ || current_ < 0) return;
  const float step = dt * speed;
  auto queue = [this](const ClipEvent& e) { QueueEvent(e); };

  // 1. Transitions, unless one is under way: from any state first, then the current state's.
  if (next_ < 0) {
    const AnimatorController::Link* taken = nullptr;
    // Links from any state carry -1 and are tried first. Within each group the first link that
    // holds wins, so their order in the controller is their priority.
    for (const int from : {-1, current_}) {
      for (const auto& link : controller_->links()) {
        if (link.from != from) continue;
        // Without this, a bool that stays true would restart the state it leads to over and over.
        if (from < 0 && link.to == current_ && !link.canTransitionToSelf) continue;
        if (Holds(link)) {
          taken = &link;
          break;
        }
      }
      if (taken) break;
    }
    // Taken before the playheads move, so the new state already advances and blends in this frame.
    if (taken) Take(*taken);
  }

  // 2. Playheads of the current state and of the one being blended in.
  AnimationState& current = *playback_[size_t(current_)];
  // The result can be ignored: SetController turned Once into ClampForever, so a state holds its
  // end instead of asking to be stopped.
  current.Advance(step * current.speed, queue);
  if (next_ >= 0) {
    AnimationState& next = *playback_[size_t(next_)];
    next.Advance(step * next.speed, queue);
  }

  // 3. Transition progress; at its end the new state becomes current.
  float blend = 0;
  if (next_ >= 0) {
    // The absolute value lets a blend finish when the animator runs backwards. The blend follows
    // the animator's speed: at 0.5, a 0.3 s blend takes 0.6 s.
    blendElapsed_ += std::abs(step);
    if (blendElapsed_ >= blendDuration_) {
      // `blend` stays 0 here, so the state just promoted gets full weight in the pose below.
      current_ = next_;
      next_ = -1;
    } else {
      // At 0.1 s of a 0.4 s blend this is 0.25, leaving 0.75 for the old state.
      blend = blendElapsed_ / blendDuration_;
    }
  }

  // 4. Pose.
  pose_.Begin();
  pose_.BeginLayer();
  Blend(current_, 1 - blend);
  if (next_ >= 0) Blend(next_, blend);
  pose_.EndLayer();
  ApplyPose();

  // 5. Events.
  DispatchEvents();
}

}  // namespace fs
