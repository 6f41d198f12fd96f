#pragma once
// The trigger at a scripted runner's destination: a box volume tagged "Destination" that rays
// pass through; a runner entering it arms itself (or mans the machine gun).
#include <glm/glm.hpp>

namespace fs {

class SceneObject;

/// A "Destination" trigger `size` metres across, standing on the ground at `position`.
SceneObject& MakeDestinationTrigger(glm::vec3 position, glm::vec3 size = {3, 2, 3});

}  // namespace fs
