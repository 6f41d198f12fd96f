/*
 * Copies the target's x and z but keeps its own y; without a target it stays put.
 */
#include "hud/FollowPlayer.h"

#include "platform/object/Transform.h"

namespace fs {

void FollowPlayer::LateUpdate() {
  if (!target) return;
  const glm::vec3 goal = target->position();
  const glm::vec3 here = transform().position();
  transform().SetPosition({goal.x, here.y, goal.z});
}

}  // namespace fs
