/*
 * Collects parameters, states and transitions, turning the names in a transition into indexes as
 * it is added. States and parameters must therefore be added before the transitions that name
 * them. Entries are only appended here, so an index stays good once given out. Input that is
 * refused is logged and changes nothing, and a chain of Add calls carries on after it.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/log/Log.h"

namespace fs {

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                                     float defaultValue) {
  if (FindParameter(name) >= 0) {
    Log::Tracef("AnimatorController: parameter {} is there already", name);
    return *this;
  }
  parameters_.push_back({std::move(name), type, defaultValue});
  return *this;
}

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                                 float speed) {
  if (FindState(name) >= 0) {
    Log::Tracef("AnimatorController: state {} is there already", name);
    return *this;
  }
  states_.push_back({std::move(name), std::move(clip), speed});
  // Only the first state finds -1 here, so later ones leave the default alone.
  if (defaultState_ < 0) defaultState_ = 0;
  return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition t) {
  Link link{t.from.empty() ? -1 : FindState(t.from), FindState(t.to), {}, t.exitTime, t.duration,
            t.canTransitionToSelf};
  // An unknown source also resolves to -1, which means any state, so `t.from` is looked at too;
  // otherwise a misspelt source would become a transition from every state.
  if ((!t.from.empty() && link.from < 0) || link.to < 0) {
    Log::Tracef("AnimatorController: transition {} -> {} names an unknown state; refused", t.from, t.to);
    return *this;
  }
  if (t.conditions.empty() && t.exitTime < 0) {
    // It would be taken on every step, restarting its state for ever.
    Log::Tracef("AnimatorController: transition {} -> {} has neither conditions nor an exit time; refused",
                t.from, t.to);
    return *this;
  }
  // Tests gather in the local `link`, so a refusal at the third condition leaves no half-built
  // transition in `links_`.
  for (const AnimatorCondition& c : t.conditions) {
    const int p = FindParameter(c.parameter);
    if (p < 0) {
      Log::Tracef("AnimatorController: transition {} -> {} tests unknown parameter {}; refused", t.from, t.to,
                  c.parameter);
      return *this;
    }
    link.tests.push_back({p, c.mode, c.threshold});
  }
  links_.push_back(std::move(link));
  return *this;
}

void AnimatorController::SetDefaultState(std::string_view name) {
  const int s = FindState(name);
  if (s < 0) {
    Log::Tracef("AnimatorController: no state {} to start in", name);
    return;
  }
  defaultState_ = s;
}

// AddState refuses duplicates, so the first match is the only one.
int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace fs
