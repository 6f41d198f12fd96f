#pragma once
// Civilians and their cage: a civilian in bright clothes (the civilian figure, or primitives when
// it does not load) that walks a loop of walk points (or stands, when it has none), and a cage of
// bars with a padlock on the cage layer (16) whose door swings open when the lock is shot.
#include <vector>

#include <glm/glm.hpp>

#include "core/HitLayers.h"

namespace fs {

class CageCivilians;
class CivilianController;
class Transform;

/// Layer of the cage's lock: the weapon's hits open the cage there.
inline constexpr int kCageLayer = LayerIndex(HitLayer::Cage);

/// A civilian standing at `position` (metres), walking `walkPoints` when there are any.
CivilianController& MakeCivilian(glm::vec3 position, const std::vector<Transform*>& walkPoints);

/// A cage 4 m square at `position`, its door facing +Z turned by `yaw` degrees, holding
/// `prisoners` civilians who flee when the lock is shot.
CageCivilians& MakeCage(glm::vec3 position, float yaw, int prisoners);

}  // namespace fs
