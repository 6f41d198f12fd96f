#pragma once
// The look of a pointing arrow: a shaft with a chevron at its tip along the object's +Z, which
// the arrow's component turns toward what it points at. It glows, so it reads in the night
// levels too.
#include <glm/glm.hpp>

namespace fs {

class Transform;

/// Adds the shaft and the two wings under `arrow` in `colour` (linear RGBA).
void AddArrowShape(Transform& arrow, glm::vec4 colour);

}  // namespace fs
