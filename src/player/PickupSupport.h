#pragma once
// What the weapon and ammunition pickups share: finding the player's rig and releasing what
// is stuck in a pickup before it goes away.
namespace fs {

class PlayerWeapons;
class SceneObject;

/// The player's weapon rig, found under the main camera; nullptr when there is none.
PlayerWeapons* FindPlayerRig();
/// The pickup's solid colliders and the player's body capsule stop colliding (the pickup is
/// taken through its trigger instead).
void IgnorePlayerBody(const PlayerWeapons& rig, SceneObject& pickup);
/// Sends the bullet holes in `pickup` back to the pool.
void ReleaseDecals(SceneObject& pickup);

}  // namespace fs
