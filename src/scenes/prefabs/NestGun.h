#pragma once
// The machine gun of a nest, built from primitives on the explosive-target layer (10), tag
// "Metal": its children are, in order, the "Shield" (its mount plate, gone once the last crew
// leaves the gun on its own), the "Tripod" and the "Barrel" (the part that goes when the gun is
// destroyed), then the "Muzzle" with its hidden "MuzzleFlash". It carries a machine-gun
// `MyExplosiveObject` with a damage bar across the top of the screen and an explosion sound.
namespace fs {

class MyExplosiveObject;

MyExplosiveObject& BuildNestGun(float hitPoints, bool countAsEnemy);

}  // namespace fs
