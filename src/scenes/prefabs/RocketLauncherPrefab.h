#pragma once
// The player's rocket launcher: the launcher kit's launcher and the player's rocket fire on an
// object under the rig's camera (so rockets fly where the player looks), linked as the rig
// input's `weapon`, with an on-screen "ROCKET" button for touch play that holds the "Rocket"
// input (Y and the middle mouse button on a desktop).
namespace fs {

class PlayerRocketLauncher;
struct PlayerRig;

PlayerRocketLauncher& MakeRocketLauncher(const PlayerRig& rig);

}  // namespace fs
