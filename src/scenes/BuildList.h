#pragma once
// The scenes of the game, in build order.
namespace fs {

class SceneManager;

void RegisterScenes(SceneManager& scenes);

}  // namespace fs
