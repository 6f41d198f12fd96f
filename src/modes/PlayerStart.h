#pragma once
// Where an endless match puts the player: both of his objects (the rig and the body) at one of
// the start points, picked uniformly, facing its way.
#include <initializer_list>
#include <vector>

#include "platform/object/Ref.h"

namespace fs {

class SceneObject;
class Transform;

void PlaceAtRandomStart(const std::vector<Ref<Transform>>& starts, std::initializer_list<Ref<SceneObject>> players);

}  // namespace fs
