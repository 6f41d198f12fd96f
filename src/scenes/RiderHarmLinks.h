#pragma once
// Makes a ridden vehicle a place where the rider can be hurt and killed: the soldiers see and
// shoot the vehicle while it is ridden (`RiderTarget` and a player link of its own), and its
// hard crashes (`RiderHarm`) cost the rider. Both reach the on-foot body's damage entry, so the
// rider keeps one health, one armour and one death with its failure dialogue, ridden or not.
namespace fs {

class SceneObject;
struct PlayerRig;

/// Adds the parts to `vehicle`; it is ridden (and takes the soldiers over) while it is active.
void LinkRiderHarm(const PlayerRig& player, SceneObject& vehicle);

}  // namespace fs
