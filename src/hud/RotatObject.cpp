#include "hud/RotatObject.h"

#include "platform/object/Transform.h"

namespace fs {

// The default y of 1, halved in Awake, turns 5 degrees a frame.
void RotatObject::Update() { transform().Rotate(rotateAxes * 10.0f, true); }

}  // namespace fs
