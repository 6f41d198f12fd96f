#pragma once
// The red marker that turns toward where the last shot at the player came from.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "npc/kit/HudLinks.h"
#include "platform/object/Ref.h"

namespace fs {

class Image;
class Transform;

class hitDirection : public HitDirectionMarker {
 public:
  static inline Ref<hitDirection> instance;

  /// The point directions are measured from: the player. Its heading is the marker's "up".
  Ref<Transform> target;
  /// The marker image, turned about its z axis.
  Ref<Image> direction;
  /// From the attacker to `target`, in `target`'s frame (metres).
  glm::vec3 relativePos{0};
  /// The rotation that looks along `relativePos`.
  glm::quat rotation{1, 0, 0, 0};
  /// Marker angle, degrees; the marker's z rotation is its negative.
  float rot = 0;

  void Awake() override;
  void OnDestroy() override;

  /// Turns the marker toward `attacker` and shows it (`show`), or hides it.
  void showHitDirection(Transform& attacker, bool show) override;
};

}  // namespace fs
