#pragma once
// The endless modes in the scene they share ("FreeZombieMode"): the town of its level file's
// "town" member, and for the free mode (3) its civilians, handler and boardable bike and car,
// for the zombie mode (4) its spawn points, detector, zombie templates, handler and night; the
// mode's roots on the mission screen; and the links through which the mode reaches the screen
// and the player.
#include "mission/LevelData.h"

namespace fs {

class ControllerSwitchingLogic;
class LevelHandler;
class SceneUIManager;
struct PlayerRig;

/// Builds mode `mode` (3 or 4) of `town` into the scene being built, after the mission screen.
/// The free mode's parked bike and car are handed to `switcher` (none without one).
void BuildEndlessMode(int mode, const TownData& town, SceneUIManager& ui, const PlayerRig& rig, LevelHandler& level,
                      ControllerSwitchingLogic* switcher);

}  // namespace fs
