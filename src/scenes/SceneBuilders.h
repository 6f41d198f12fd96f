#pragma once
// The builders of the game's scenes; `RegisterScenes` puts them in the build list.
#include <string>

namespace fs {

class AudioManager;
class Scene;
class SceneObject;
class _SoundManager;

/// The logo and title screens, then the main menu.
void BuildSplash(Scene& scene);
void BuildMainMenu(Scene& scene);
/// The menu scene opening on the gun panel, for the next level (the same scene as "MainMenu").
void BuildGunSelection(Scene& scene);
/// A mission scene ("GamePlay", "Desert", "NightMode", "FreeZombieMode") with its level data;
/// throws `LevelDataError` when the scene's level file is bad.
void BuildMissionScene(Scene& scene, const std::string& sceneName);
/// An environment of the menu's level-mode choice.
void BuildMenuEnvironment(Scene& scene);

/// The data and game-manager components every scene carries.
SceneObject& MakeGameManagers();
/// The scene's music and sound effects, `music` naming the sound bank's background loop.
AudioManager& MakeAudioManager(const char* music);
/// The plain sound player of the shop panels.
_SoundManager& MakeShopSounds();

}  // namespace fs
