#pragma once
// A state machine of clips driven by named parameters, the way soldiers, zombies and civilians
// are animated: behaviours set bools, triggers, ints and floats, and the controller's
// transitions move between states.
//
// Each step (frame step 5): when no transition is under way, the first transition whose
// conditions hold (and whose exit time has passed) is taken, from-any-state transitions before
// the current state's own; the triggers it tests are cleared, other triggers stay set until a
// transition uses them or `ResetTrigger`. A transition with a duration blends the two states'
// poses over that many seconds, both playing and both firing their clip events; conditions are
// not tested again until it has finished. A transition into the current state restarts it at
// once, without a blend. A clip that does not loop holds its last pose in its state.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationState.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/ClipPlayer.h"

namespace fs {

class Animator final : public ClipPlayer {
 public:
  /// Multiplies the speed of every state.
  float speed = 1;

  /// Uses `controller`: parameters take their defaults and the default state starts.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }
  /// Starts over as when the controller was set: default state from its start, parameters at
  /// their defaults.
  void Restart() { SetController(controller_); }

  // Parameters. A name the controller does not have, or of another type, is logged and ignored
  // (getters then give false or 0).
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  /// Jumps to a state at once (any transition under way is dropped), from `normalizedTime`
  /// (0 the clip's start, 1 its end; a state of negative speed entered at 0 starts at its end).
  void Play(std::string_view state, float normalizedTime = 0);
  /// Starts a transition to a state now, blending over `seconds`, whatever the conditions.
  void CrossFade(std::string_view state, float seconds);

  /// The current state's name; empty before the controller is set.
  const std::string& currentStateName() const;
  bool IsInState(std::string_view state) const { return currentStateName() == state; }
  /// Passes of the current state's clip played since it was entered (1.5 = one and a half);
  /// it keeps growing while a clip that does not loop holds its end.
  float normalizedTime() const { return NormalizedTime(current_); }
  bool isInTransition() const { return next_ >= 0; }
  /// The state a transition under way leads to; empty when none is.
  const std::string& nextStateName() const;

 private:
  void Advance(float dt) override;
  int Parameter(std::string_view name, AnimatorParameterType type) const;
  bool Holds(const AnimatorController::Link& link) const;
  void Take(const AnimatorController::Link& link);
  void Enter(int state, float normalizedTime);
  void BeginTransition(int state, float seconds);
  float NormalizedTime(int state) const;
  void Blend(int state, float weight);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> values_;                             // per parameter; bools as 0 or 1
  std::vector<std::unique_ptr<AnimationState>> playback_;  // per state
  std::vector<float> startOffset_;                        // per state: normalised time entered at
  int current_ = -1;
  int next_ = -1;
  float blendElapsed_ = 0;   // seconds
  float blendDuration_ = 0;  // seconds
};

}  // namespace fs
