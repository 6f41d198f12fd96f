#pragma once
// The state machine an `Animator` runs: named parameters, states that each play a clip, and
// transitions between states with conditions on the parameters. Built once per prefab and
// shared by every animator that uses it.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddParameter("Walk", AnimatorParameterType::Bool)
//     .AddParameter("Dead", AnimatorParameterType::Trigger)
//     .AddState("Idle", idle).AddState("Walk", walk).AddState("Death", death)
//     .AddTransition({.from = "Idle", .to = "Walk", .conditions = {{"Walk", ConditionMode::If}},
//                     .duration = 0.2f})
//     .AddTransition({.from = "", .to = "Death", .conditions = {{"Dead", ConditionMode::If}}});
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace fs {

enum class AnimatorParameterType { Bool, Trigger, Int, Float };

enum class ConditionMode {
  If,        // a bool or trigger is set
  IfNot,     // a bool is clear
  Greater,   // an int or float is above the threshold
  Less,      // an int or float is below the threshold
  Equals,    // an int equals the threshold
  NotEqual,  // an int differs from the threshold
};

struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  /// The state it leaves; empty for a transition from any state (tested before the current
  /// state's own transitions).
  std::string from{};
  std::string to{};
  /// All must hold. Triggers they test are cleared when the transition is taken.
  std::vector<AnimatorCondition> conditions{};
  /// Normalised time of the state being left (1 = one pass of its clip) from which the
  /// transition may be taken; negative for none.
  float exitTime = -1;
  /// Seconds over which the pose blends from the old state to the new.
  float duration = 0;
  /// A from-any-state transition may restart the state it leads to (else it is skipped while
  /// that state is current).
  bool canTransitionToSelf = false;
};

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type;
  float defaultValue = 0;  // bools and triggers: 0 or 1
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // a state without a clip lasts 1 s and animates nothing
  /// Playback rate of the clip; negative plays it backwards.
  float speed = 1;
};

class AnimatorController {
 public:
  /// The resolved form of a transition: states and parameters by index (state -1 = any).
  struct Link {
    int from;
    int to;
    struct Test {
      int parameter;
      ConditionMode mode;
      float threshold;
    };
    std::vector<Test> tests;
    float exitTime;
    float duration;
    bool canTransitionToSelf;
  };

  AnimatorController& AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);
  /// The first state added is the default state, where an animator starts.
  AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
  /// Transitions are tested in the order added. One that names an unknown state or parameter
  /// is refused with a log line.
  AnimatorController& AddTransition(AnimatorTransition transition);
  /// Makes `name` the default state.
  void SetDefaultState(std::string_view name);

  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
  int defaultState() const { return defaultState_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<Link>& links() const { return links_; }

 private:
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<Link> links_;
  int defaultState_ = -1;
};

}  // namespace fs
