#pragma once
// Blends the poses of the clips a component plays into the transforms of its object's tree.
//
// Layers are blended from the highest down: on each animated property a layer takes as much
// of the weight as its states have (at most what higher layers left) and lower layers share
// the rest. Whatever weight no state claims goes to the property's rest value (the value it had
// when first animated), so a lone state at half weight shows half its motion. Custom
// properties have no rest value: their states' values are averaged by weight.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/animation/AnimationClip.h"
#include "platform/object/Ref.h"

namespace fs {

class Transform;

class PoseBlender {
 public:
  /// Writes a blended custom property of the transform it belongs to.
  using CustomSetter = std::function<void(Transform& target, const std::string& property, glm::vec3 value)>;

  /// The binding of each curve of `clip` to a transform under `root` (-1 where the path names no
  /// transform, which is logged once). Callers keep it for as long as they play the clip.
  std::vector<int> Bind(Transform& root, const AnimationClip& clip);
  /// Forgets every binding (the component's clips changed).
  void Clear();

  /// Starts the blend of one frame.
  void Begin();
  /// Starts a layer; layers come highest first.
  void BeginLayer();
  /// Adds the pose of `clip` at `time` seconds with `weight`, through the bindings `Bind` gave.
  void Add(const AnimationClip& clip, const std::vector<int>& bindings, float time, float weight);
  void EndLayer();
  /// Writes the blended pose to the transforms (and custom properties through `custom`).
  void Apply(const CustomSetter& custom);

 private:
  struct Binding {
    std::string path;
    CurveProperty property;
    std::string custom;
    Ref<Transform> target;
    glm::vec3 restValue{0};
    glm::quat restRotation{1, 0, 0, 0};
    // This layer's sums.
    glm::vec3 layerValue{0};
    glm::quat layerRotation{0, 0, 0, 0};
    float layerWeight = 0;
    // The frame's sums.
    glm::vec3 value{0};
    glm::quat rotation{0, 0, 0, 0};
    float weight = 0;
  };

  std::vector<Binding> bindings_;
  std::vector<int> touched_;  // bindings given a value in the current layer
};

}  // namespace fs
