#pragma once
// The common part of the two animation components, `Animation` (clips played by name) and
// `Animator` (a state machine of clips): the clock they run on, the handlers of clip events,
// custom properties, and the blended pose. The `AnimationSystem` advances every enabled one
// in frame step 5, before LateUpdate.
//
// Clip events are dispatched after the frame's pose is written, in the order they were passed.
// A handler may change the component (play, stop, set parameters); that shows from the next
// frame on.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/PoseBlender.h"
#include "platform/object/Behaviour.h"

namespace fs {

enum class AnimationUpdateMode {
  Scaled,    // game time: holds while the time scale is 0
  Unscaled,  // real time, for menus shown while the game is paused
};

class ClipPlayer : public Behaviour {
 public:
  AnimationUpdateMode updateMode = AnimationUpdateMode::Scaled;

  /// Runs `handler` whenever a clip event named `function` fires. Several handlers of one name
  /// run in the order bound.
  void BindEvent(std::string function, std::function<void()> handler);
  /// As above, for a handler that belongs to `owner` (usually the binding behaviour, capturing
  /// `this`): it is skipped once `owner` has been destroyed.
  void BindEvent(std::string function, const Component& owner, std::function<void()> handler);
  /// Handles the custom property `property` of clips: `setter` receives the transform the curve
  /// names and the blended value.
  void SetPropertyHandler(std::string property, std::function<void(Transform&, glm::vec3)> setter);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  friend class AnimationSystem;
  /// One step of `dt` seconds of this component's clock.
  virtual void Advance(float dt) = 0;
  /// Remembers an event passed this step.
  void QueueEvent(const ClipEvent& event) { queued_.push_back(event.function); }
  /// Writes the pose gathered in `pose_`.
  void ApplyPose();
  /// Runs the handlers of the events queued this step.
  void DispatchEvents();

  PoseBlender pose_;

 private:
  struct Handler {
    std::string function;
    std::function<void()> call;
    Ref<const Component> owner;
    bool owned = false;
  };
  std::vector<Handler> handlers_;
  std::vector<std::string> queued_;
  std::vector<std::string> reportedUnbound_;
  std::unordered_map<std::string, std::function<void(Transform&, glm::vec3)>> properties_;
};

}  // namespace fs
