#pragma once
// Screens shared by the menu scenes.
#include <string>

namespace fs {

class SceneObject;
class Transform;

/// A full-screen loading cover with rotating tips and the flag logo, hidden until shown.
SceneObject& MakeLoadingScreen(Transform& canvas);

}  // namespace fs
