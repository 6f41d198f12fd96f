#pragma once
// Holds the cover the zombie spawners are working through, for the distance readout.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Image;
class Text;
class Transform;

class TargetDirectionIndicator : public Behaviour {
 public:
  static inline Ref<TargetDirectionIndicator> instance;

  /// The current cover position; written by the spawners.
  Ref<Transform> targetpos;
  Ref<Transform> player;
  Ref<Image> direction;
  Ref<Text> distancText;
  /// Metres.
  float distance = 0;
  int dist = 0;
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 relativePos{0};
  float rot = 0;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance.get() == this) instance = Ref<TargetDirectionIndicator>();
  }
};

}  // namespace fs
