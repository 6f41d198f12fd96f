#pragma once
// The slow bullet of the finishing shot: a brass round ("Round", child 0, and the glowing
// "Laser" trail behind it) with a `BulletMover`, a sound source for its impact and a child
// "Camera" riding behind it, whose animator's "Finish" swings the view round to watch the
// impact from the side. A red burst marks the impact.
#include "platform/runtime/Runtime.h"

namespace fs {

SceneObject& BuildSlowBullet();
/// The blood burst of an impact.
SceneObject& BuildBloodBurst();

}  // namespace fs
