#pragma once
// Screens shared by the menu scenes.
#include <string>

namespace fs {

class SceneObject;
class Transform;

/// A full-screen loading cover with rotating tips and the flag logo, hidden until shown.
SceneObject& MakeLoadingScreen(Transform& canvas);
/// A "Play" button that shows `loading` and loads the scene `next()` names in the background.
void MakePlayButton(Transform& canvas, SceneObject& loading, std::string (*next)());

}  // namespace fs
