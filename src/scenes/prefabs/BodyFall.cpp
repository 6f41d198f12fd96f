#include "scenes/prefabs/BodyFall.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/animation/AnimationClip.h"

namespace fs {

void KeyBodyFall(AnimationClip& clip, const BodyFall& fall, std::string_view headPath, glm::vec3 headRest) {
  // A few steps along the turn, so the head follows the arc of the body rather than the chord.
  constexpr int kSteps = 4;
  for (int i = 0; i <= kSteps; ++i) {
    const float share = static_cast<float>(i) / kSteps;
    const float t = fall.seconds * share;
    const glm::vec3 turn{fall.pitch * share, 0, 0};
    const glm::vec3 lift = fall.lift * share;
    clip.AddKey("Model", CurveProperty::LocalRotation, t, turn).AddKey("Model", CurveProperty::LocalPosition, t, lift);
    const glm::quat q(glm::radians(turn));
    clip.AddKey(headPath, CurveProperty::LocalRotation, t, turn)
        .AddKey(headPath, CurveProperty::LocalPosition, t, lift + q * headRest);
  }
}

}  // namespace fs
