#pragma once
// Clips played by name, the way simple props and path enemies are animated: play, cross-fade,
// stop, per-clip speed, time, layer and weight.
//
//   Animation& anim = enemy.AddComponent<Animation>();
//   anim.AddClip(walkClip);                 // a state named after the clip
//   anim.SetWrapMode(WrapMode::Loop);
//   anim["shoot"]->wrapMode = WrapMode::Once;
//   anim.CrossFade("run", 0.3f);
//
// Playing backwards: set a state's speed to -1 and its time to its length, then Play; it runs to
// its start and stops. Play and CrossFade keep a state's time; Stop, and the end of a Once
// clip, rewind it to the start.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationState.h"
#include "platform/animation/ClipPlayer.h"

namespace fs {

class Animation final : public ClipPlayer {
 public:
  /// The clip `Play()` plays, and that plays by itself when the component is enabled with
  /// `playAutomatically` and nothing is playing yet.
  std::string clip;
  bool playAutomatically = true;

  /// Adds a state for `clip`, named `name` or else after the clip. A name already taken is
  /// refused with a log line and the existing state is returned.
  AnimationState& AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
  /// The state of a name, or nullptr.
  AnimationState* GetState(std::string_view name);
  AnimationState* operator[](std::string_view name) { return GetState(name); }
  const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }
  /// Sets the wrap mode of every state.
  void SetWrapMode(WrapMode mode);

  /// Plays `clip`.
  bool Play();
  /// Plays a state at full weight, stopping the others of its layer at once. A state that is
  /// already playing goes on from where it is. False (and a log line) when there is no such state.
  bool Play(std::string_view name);
  /// Fades a state in to full weight over `fadeSeconds` while the others of its layer fade out
  /// and stop when they reach 0.
  bool CrossFade(std::string_view name, float fadeSeconds = 0.3f);
  /// Stops and rewinds every state.
  void Stop();
  void Stop(std::string_view name);
  /// Sets a state's time to 0.
  void Rewind(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  /// True when any state is playing.
  bool isPlaying() const;

  void OnEnable() override;

 private:
  void Advance(float dt) override;
  AnimationState* Require(std::string_view name);

  std::vector<std::unique_ptr<AnimationState>> states_;
  // Scratch of a step: the playing states by layer, and those that ended.
  std::vector<AnimationState*> order_;
  std::vector<AnimationState*> ended_;
};

}  // namespace fs
