#pragma once
// The builders of the game's scenes; `RegisterScenes` puts them in the build list.
#include <string>

namespace fs {

class Scene;
class SceneObject;

/// The logo and title screens, then the main menu.
void BuildSplash(Scene& scene);
void BuildMainMenu(Scene& scene);
/// The menu scene that opens on the gun selection before the next level.
void BuildGunSelection(Scene& scene);
/// A mission scene ("GamePlay", "Desert", "NightMode", "FreeZombieMode") with its level data;
/// throws `LevelDataError` when the scene's level file is bad.
void BuildMissionScene(Scene& scene, const std::string& sceneName);
/// An environment of the menu's level-mode choice.
void BuildMenuEnvironment(Scene& scene);

/// The data and game-manager components every scene carries.
SceneObject& MakeGameManagers();

}  // namespace fs
