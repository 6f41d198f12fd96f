#pragma once
// The people of the free mode, drawn by the civilian figure (assets/models/civilian.glb) or
// primitives when it does not load: men and women in everyday clothes of many colours who walk a
// waypoint path. The body is on the free-civilian layer (29), the head a sphere tagged
// "HeadCivilian", the coin the second child. Several templates, so a replacement picks one.
#include <vector>

#include "platform/runtime/Runtime.h"

namespace fs {

/// A free-mode civilian of template `variant` (any number; the templates repeat), at the
/// origin, its path mover not yet given a path.
SceneObject& MakeFreeCivilian(int variant);
/// Every free-mode civilian template, for the free mode's handler to pick from.
std::vector<Prefab> FreeCivilianTemplates();

}  // namespace fs
