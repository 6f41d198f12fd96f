#pragma once
// The zombies of the zombie mode: the skinned zombie figure (assets/models/zombie.glb), or
// primitives when it does not load: a pale, grey-green body in torn clothes, arms held forward, red
// eyes; a shambling walk, a two-handed strike whose blow calls `DamagePlayer`, and a fall when it
// dies. The body is on the zombie layer (28), the head a sphere tagged "HeadZombie", the coin the
// third child. Several templates differ in clothes, skin, build and pace, so a spawn picks one.
#include <vector>

#include "platform/runtime/Runtime.h"

namespace fs {

/// A zombie of template `variant` (any number; the templates repeat), at the origin.
SceneObject& MakeZombie(int variant);
/// Every zombie template, for the zombie mode's handler to pick from.
std::vector<Prefab> ZombieTemplates();

}  // namespace fs
