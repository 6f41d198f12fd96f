#pragma once
// The enemy army jeep, drawn from primitives: an olive open body with its bonnet, windscreen
// frame, roll bar, spare wheel, lamps, exhaust and four turning wheels; a driver (decorative)
// and soldiers standing in the back, on the vehicle kit's car chassis driven by its AI driver
// along `path`. At the end of the path the jeep unloads its soldiers, who fight.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/object/Ref.h"

namespace fs {

class JeepLogic;
class WaypointPath;

/// A jeep at `position` facing `rotation` with `riders` soldiers (up to 4) in the back.
JeepLogic& MakeJeep(Ref<WaypointPath> path, glm::vec3 position, glm::quat rotation, int riders = 3,
                    float speed = 9);

}  // namespace fs
