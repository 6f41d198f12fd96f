/*
 * Builds and samples keyframed clip data. Every key passes through InsertKey, and events are
 * placed the same way, so both lists stay in time order whatever order they are added in. Evaluate
 * relies on that order for its binary search. Curves are found by path, property and custom name
 * together, and made on first use.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace fs {

glm::vec3 TransformCurve::Evaluate(float time) const {
  if (keys.empty()) return glm::vec3(0);
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The two returns above leave a time strictly between the first and last key, so next is a real
  // key and has one before it.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const CurveKey& k) { return t < k.time; });
  const auto prev = next - 1;
  const float span = next->time - prev->time;
  // With keys at 0.2 and 0.6, time 0.3 gives 0.1 / 0.4 = 0.25 of the way.
  return glm::mix(prev->value, next->value, span > 0 ? (time - prev->time) / span : 1.0f);
}

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : name_(std::move(name)), length_(std::max(0.0f, length)), wrapMode_(wrapMode) {}

TransformCurve& AnimationClip::Curve(std::string_view path, CurveProperty property, std::string_view custom) {
  for (auto& c : curves_) {
    if (c.path == path && c.property == property && c.custom == custom) return c;
  }
  curves_.push_back({std::string(path), property, std::string(custom), {}});
  // Valid only until another curve is added, since the vector may then move its elements.
  return curves_.back();
}

void AnimationClip::InsertKey(TransformCurve& curve, float time, glm::vec3 value) {
  // A key lands after those of equal time. Two keys at one time in mid-curve therefore make a
  // jump, with the later added value holding from that instant.
  const auto at = std::upper_bound(curve.keys.begin(), curve.keys.end(), time,
                                   [](float t, const CurveKey& k) { return t < k.time; });
  curve.keys.insert(at, {time, value});
}

AnimationClip& AnimationClip::AddKey(std::string_view path, CurveProperty property, float time,
                                     glm::vec3 value) {
  InsertKey(Curve(path, property, {}), time, value);
  return *this;
}

AnimationClip& AnimationClip::AddCustomKey(std::string_view path, std::string_view property, float time,
                                           glm::vec3 value) {
  InsertKey(Curve(path, CurveProperty::Custom, property), time, value);
  return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string function) {
  const float t = std::clamp(time, 0.0f, length_);
  const auto at = std::upper_bound(events_.begin(), events_.end(), t,
                                   [](float v, const ClipEvent& e) { return v < e.time; });
  events_.insert(at, {t, std::move(function)});
  return *this;
}

AnimationClip& AnimationClip::AddCurves(const AnimationClip& other, std::string_view under) {
  for (const TransformCurve& c : other.curves()) {
    std::string path(under);
    // Under "Rig", the path "Arm" becomes "Rig/Arm" and an empty path becomes "Rig"; with an empty
    // `under` the path stays as it is.
    if (!c.path.empty()) path = path.empty() ? c.path : path + "/" + c.path;
    TransformCurve& curve = Curve(path, c.property, c.custom);
    for (const CurveKey& k : c.keys) InsertKey(curve, k.time, k.value);
  }
  return *this;
}

}  // namespace fs
