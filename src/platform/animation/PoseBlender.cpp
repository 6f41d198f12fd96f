/*
 * Mixes weighted clip poses into one value per animated property and writes it to the transforms.
 * Bind comes first and yields the indexes that Add uses; a frame then runs Begin, one BeginLayer,
 * Add, EndLayer round per layer from the highest down, and Apply. Each binding holds two sets of
 * sums: Add fills the layer's, and EndLayer folds them into the frame's, whose weight does not go
 * above 1.
 */
#include "platform/animation/PoseBlender.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/object/Transform.h"

namespace fs {

// The result has one entry per curve, in curve order, because Add pairs the two by position. Clips
// that animate the same property share a binding, which is what lets them blend.
std::vector<int> PoseBlender::Bind(Transform& root, const AnimationClip& clip) {
  std::vector<int> out;
  out.reserve(clip.curves().size());
  for (const TransformCurve& curve : clip.curves()) {
    auto same = [&](const Binding& b) {
      return b.path == curve.path && b.property == curve.property && b.custom == curve.custom;
    };
    auto it = std::find_if(bindings_.begin(), bindings_.end(), same);
    if (it != bindings_.end()) {
      out.push_back(static_cast<int>(it - bindings_.begin()));
      continue;
    }
    Transform* target = curve.path.empty() ? &root : root.Find(curve.path);
    if (!target) {
      Log::Tracef("clip {} on {}: no transform at {}; that curve is skipped", clip.name(), root.name(),
                  curve.path);
      out.push_back(-1);
      continue;
    }
    Binding b{curve.path, curve.property, curve.custom, Ref<Transform>(target)};
    // The rest value is read once, when the binding is made, so a later clip on the same property
    // does not take an animated pose for rest.
    switch (curve.property) {
      case CurveProperty::LocalPosition: b.restValue = target->localPosition(); break;
      case CurveProperty::LocalScale: b.restValue = target->localScale(); break;
      case CurveProperty::LocalRotation: b.restRotation = target->localRotation(); break;
      case CurveProperty::Custom: break;
    }
    bindings_.push_back(std::move(b));
    out.push_back(static_cast<int>(bindings_.size()) - 1);
  }
  return out;
}

// Index lists from earlier Bind calls no longer fit after this; clips must be bound again before
// Add.
void PoseBlender::Clear() {
  bindings_.clear();
  touched_.clear();
}

void PoseBlender::Begin() {
  for (Binding& b : bindings_) {
    b.value = glm::vec3(0);
    b.rotation = glm::quat(0, 0, 0, 0);
    b.weight = 0;
  }
}

// This forgets the touched list without zeroing sums, so the previous layer must have been closed
// by EndLayer.
void PoseBlender::BeginLayer() { touched_.clear(); }

void PoseBlender::Add(const AnimationClip& clip, const std::vector<int>& bindings, float time, float weight) {
  // Zero weights must stop here: `layerWeight == 0` below marks a binding's first contribution,
  // and a zero would list it twice.
  if (weight <= 0) return;
  const auto& curves = clip.curves();
  for (size_t c = 0; c < curves.size(); ++c) {
    const int index = bindings[c];
    if (index < 0) continue;
    Binding& b = bindings_[static_cast<size_t>(index)];
    if (b.layerWeight == 0) touched_.push_back(index);
    const glm::vec3 v = curves[c].Evaluate(time);
    if (b.property == CurveProperty::LocalRotation) {
      // Quaternions q and -q are the same turn; sum them on the rest pose's side.
      glm::quat q = Euler(v);
      if (glm::dot(q, b.restRotation) < 0) q = -q;
      b.layerRotation = b.layerRotation + q * weight;
    } else {
      b.layerValue += v * weight;
    }
    b.layerWeight += weight;
  }
}

void PoseBlender::EndLayer() {
  for (int index : touched_) {
    Binding& b = bindings_[static_cast<size_t>(index)];
    // After a higher layer took 0.75, a layer of weight 1 gets a share of 0.25 and its sums are
    // scaled by 0.25. Two states of weight 1 in the top layer sum to 2, so the scale is 0.5 and
    // they average.
    const float share = std::min(b.layerWeight, 1.0f - b.weight);
    if (share > 0) {
      const float scale = share / b.layerWeight;
      b.value += b.layerValue * scale;
      b.rotation = b.rotation + b.layerRotation * scale;
      b.weight += share;
    }
    b.layerValue = glm::vec3(0);
    b.layerRotation = glm::quat(0, 0, 0, 0);
    b.layerWeight = 0;
  }
  touched_.clear();
}

void PoseBlender::Apply(const CustomSetter& custom) {
  for (Binding& b : bindings_) {
    // A property no clip touched this frame is not written and keeps its present value.
    if (b.weight <= 0) continue;
    Transform* t = b.target.get();
    if (!t) continue;
    // A position of 4 at weight 0.5 over a rest of 10 gives 2 + 10 * 0.5 = 7.
    const float rest = 1.0f - b.weight;
    switch (b.property) {
      case CurveProperty::LocalPosition: t->SetLocalPosition(b.value + b.restValue * rest); break;
      case CurveProperty::LocalScale: t->SetLocalScale(b.value + b.restValue * rest); break;
      case CurveProperty::LocalRotation: {
        const glm::quat q = b.rotation + b.restRotation * rest;
        // Opposing rotations can cancel to almost zero length, which cannot be normalised, so the
        // rest rotation is used.
        t->SetLocalRotation(glm::dot(q, q) > 1e-12f ? glm::normalize(q) : b.restRotation);
        break;
      }
      case CurveProperty::Custom:
        // Dividing by the weight undoes the scaling: 4 at weight 0.5 was summed as 2 and is passed
        // on as 4.
        if (custom) custom(*t, b.custom, b.value / b.weight);
        break;
    }
  }
}

}  // namespace fs
