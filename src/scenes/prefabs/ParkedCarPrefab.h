#pragma once
// A car parked in the town of the endless modes: a solid body that blocks the way and cover,
// which settles on its springs with its hazard lights blinking as it plays its "Parking" clip.
#include <glm/glm.hpp>

namespace fs {

class SceneObject;

/// A parked car at `position` (metres, wheels on the ground) facing `yaw` degrees;
/// `variant` picks its paint.
SceneObject& MakeParkingCar(glm::vec3 position, float yaw, int variant);

}  // namespace fs
