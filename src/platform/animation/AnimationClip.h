#pragma once
// An animation clip: a length in seconds, keyframed curves of the local pose of transforms in
// the animated object's tree, and timed events. Clips are plain data, built once by a prefab
// and shared (through shared_ptr) by every object that plays them.
//
//   auto swing = std::make_shared<AnimationClip>("attack", 1.2f, WrapMode::Once);
//   swing->AddKey("Arm", CurveProperty::LocalRotation, 0.0f, {0, 0, 0})
//        .AddKey("Arm", CurveProperty::LocalRotation, 0.6f, {-80, 0, 0})
//        .AddEvent(0.6f, "DamagePlayer");
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace fs {

/// What a clip does at its ends.
enum class WrapMode {
  Once,          // stops at the end (and rewinds to the start)
  Loop,          // starts over
  PingPong,      // turns round at each end
  ClampForever,  // holds the end pose and keeps playing
};

enum class CurveProperty {
  LocalPosition,  // metres
  LocalRotation,  // Euler degrees (Z, X, then Y), interpolated as angles so a key may turn
                  // more than half a circle
  LocalScale,
  Custom,         // a named value the playing component hands to a handler (see ClipPlayer)
};

struct CurveKey {
  float time;  // seconds from the start of the clip
  glm::vec3 value;
};

/// The keys of one property of one transform.
struct TransformCurve {
  /// "" for the animated object itself; "Arm/Hand" for a descendant, by child names.
  std::string path;
  CurveProperty property = CurveProperty::LocalPosition;
  std::string custom;          // the name of a Custom property
  std::vector<CurveKey> keys;  // in time order

  /// The value at `time`: linear between keys, the first or last key's value outside them.
  glm::vec3 Evaluate(float time) const;
};

/// A call made when playback passes `time`; the playing component runs the handlers bound to
/// `function`.
struct ClipEvent {
  float time;  // seconds from the start of the clip
  std::string function;
};

class AnimationClip {
 public:
  /// `length` in seconds.
  AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Once);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  /// The wrap mode a player's state takes when the clip is added.
  WrapMode wrapMode() const { return wrapMode_; }

  /// Adds a key (time in seconds) to the curve of `property` of the transform at `path`.
  AnimationClip& AddKey(std::string_view path, CurveProperty property, float time, glm::vec3 value);
  /// Adds a key to the curve of the custom property `property` of the transform at `path`.
  AnimationClip& AddCustomKey(std::string_view path, std::string_view property, float time, glm::vec3 value);
  /// Adds an event at `time` seconds (clamped to the clip).
  AnimationClip& AddEvent(float time, std::string function);
  /// Adds the keys of every curve of `other` (not its events) to the transform at
  /// `under`/<the curve's path>: a model's clip joined to a hand-made one, so one state plays
  /// both on one object.
  AnimationClip& AddCurves(const AnimationClip& other, std::string_view under);

  const std::vector<TransformCurve>& curves() const { return curves_; }
  const std::vector<ClipEvent>& events() const { return events_; }  // in time order

 private:
  TransformCurve& Curve(std::string_view path, CurveProperty property, std::string_view custom);
  void InsertKey(TransformCurve& curve, float time, glm::vec3 value);

  std::string name_;
  float length_;
  WrapMode wrapMode_;
  std::vector<TransformCurve> curves_;
  std::vector<ClipEvent> events_;
};

}  // namespace fs
