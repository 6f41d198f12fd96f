#pragma once
// Hands the mission screen the calls it makes on the player's rig (look sensitivity, armour,
// gun model, zoom, grenades, the claimed gun).
namespace fs {

class SceneUIManager;
struct PlayerRig;

void LinkMissionScreenToRig(SceneUIManager& ui, const PlayerRig& rig);

}  // namespace fs
