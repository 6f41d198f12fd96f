#pragma once
// The death fall of a townsperson or zombie drawn as a "Model" tipped over about its feet, with
// the head (a sibling of the model, so the model's build does not stretch the head's collider)
// carried down with it: without it the head and its collider would stay standing where the
// head was, over the body on the ground, catching the rounds aimed at whoever stands there next.
#include <string_view>

#include <glm/glm.hpp>

namespace fs {

class AnimationClip;

struct BodyFall {
  float seconds = 0.8f;
  /// Degrees about the body's x axis at the end (negative: backwards).
  float pitch = -88;
  /// Where the model ends up, raised off the ground by its thickness (metres).
  glm::vec3 lift{0, 0.15f, 0};
};

/// Keys the "Model" child of the clip's root and the part at `headPath` (resting at `headRest`,
/// local metres) so that both turn together about the root's feet.
void KeyBodyFall(AnimationClip& clip, const BodyFall& fall, std::string_view headPath, glm::vec3 headRest);

}  // namespace fs
