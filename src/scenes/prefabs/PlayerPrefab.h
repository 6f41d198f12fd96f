#pragma once
// The on-foot player rig every mission scene uses, built from primitives:
//
//   "FPSPlayer"                   body, a root of its own: capsule on a rigid body, tag "Player",
//                                 layer 11; input, body mover, player body, iron sights, and
//                                 the link the NPCs read the player through
//   "Player"                      root of the view
//     "MainCamera"                tag "MainCamera"; camera control, look, pointer capture,
//                                 audio listener
//       "Weapons"                 the weapon rig (PlayerWeapons, weapon effects, two sources)
//         "Weapon 0" .. "Weapon 10", "Grenade"   one slot per row of the gun table, then the
//                                 grenade; each with its "Mesh" (and "MuzzleFlash")
//     "PlayerHud"                 crosshair, scope overlay, ammunition and health readouts
//     "ObjectPool"                bullet holes
//
// The body's origin is at its feet; the camera follows it at eye height.
#include <glm/glm.hpp>

namespace fs {

class CameraControl;
class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class PlayerWeapons;
class PointerCapture;
class SceneObject;
class SmoothMouseLook;

struct PlayerRig {
  SceneObject* root = nullptr;
  SceneObject* body = nullptr;
  SceneObject* camera = nullptr;
  FPSPlayer* player = nullptr;
  InputControl* input = nullptr;
  FPSRigidBodyWalker* walker = nullptr;
  SmoothMouseLook* look = nullptr;
  CameraControl* cameraControl = nullptr;
  PlayerWeapons* weapons = nullptr;
  PointerCapture* pointer = nullptr;
};

/// Slot of the grenade in the rig's `weaponOrder` (after the guns).
constexpr int kGrenadeSlot = 11;

/// Builds the rig with the body's feet at `position` (metres).
PlayerRig MakePlayerRig(glm::vec3 position = {0, 0, 0});
/// The pickup a dropped weapon of `slot` becomes (and that levels lay out).
SceneObject& MakeWeaponPickup(int slot);
/// A box of `rounds` rounds for the menu gun.
SceneObject& MakeAmmoPickup(int rounds);
/// A thrown grenade: a small ball that bursts 2.5 s after it leaves the hand.
SceneObject& MakeGrenade();

}  // namespace fs
