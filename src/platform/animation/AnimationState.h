#pragma once
// The playback of one clip by one component: where its playhead is, how fast and in which
// direction it runs, and how much it counts in the blended pose.
//
// Events: each event fires once each time the playhead passes its time, in the order passed,
// however long the frame (a looping clip that laps three times in one frame fires its events
// three times). The instant playback starts from (after Play, or after setting the time) counts
// as passed, so an event at the start time fires. At a loop's wrap the start of the new lap
// counts as passed too; at a ping-pong turn the end event does not fire twice.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace fs {

class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip);

  const std::string& name() const { return name_; }
  const AnimationClip& clip() const { return *clip_; }
  /// Seconds.
  float length() const { return clip_->length(); }

  /// Playback rate: 1 plays forwards in real length, -1 backwards; 0 holds.
  float speed = 1;
  /// States on higher layers take their weight first; lower layers get what is left.
  int layer = 0;
  WrapMode wrapMode;

  /// Seconds from the start of the clip, within [0, length].
  float time() const { return time_; }
  /// Moves the playhead without passing the events between; the new time counts as a start.
  void SetTime(float seconds);
  /// time / length, within [0, 1].
  float normalizedTime() const;
  void SetNormalizedTime(float normalized);
  /// Share of the pose, 0 to 1.
  float weight() const { return weight_; }
  void SetWeight(float weight);
  /// True while playing (a state fading out is still playing).
  bool enabled() const { return enabled_; }
  /// Seconds of clip time run since playback started, whatever the direction (lap count
  /// included), for exit times.
  float playedSeconds() const { return played_; }

 private:
  friend class Animation;
  friend class Animator;
  /// Begins playing from the current time (which counts as a start).
  void Enable();
  /// Stops and rewinds.
  void Disable();
  /// Moves the playhead by `delta` seconds of clip time (negative runs backwards), calling
  /// `fire` for each event passed. Returns false when a Once clip ran off an end: the state
  /// then holds that end as `sampleTime()` for this frame's pose, and the caller stops it.
  bool Advance(float delta, const std::function<void(const ClipEvent&)>& fire);
  /// Where this frame's pose is taken from.
  float sampleTime() const { return time_; }
  void FireBetween(float from, float to, bool inclusive,
                   const std::function<void(const ClipEvent&)>& fire) const;

  std::string name_;
  std::shared_ptr<const AnimationClip> clip_;
  float time_ = 0;
  float weight_ = 1;
  float played_ = 0;
  int bounce_ = 1;             // -1 on the backward leg of a ping-pong
  bool enabled_ = false;
  bool fromStart_ = false;     // the playhead's time has not been passed yet
  // A fade moves the weight toward `fadeTarget_` at `fadeRate_` per second.
  bool fading_ = false;
  float fadeTarget_ = 0;
  float fadeRate_ = 0;
  bool stopAfterFade_ = false;
  std::vector<int> bindings_;  // the clip's curves bound to transforms, once first blended
};

}  // namespace fs
