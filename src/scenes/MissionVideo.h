#pragma once
// The mission scene's cut-scene player, wired to the level handler's cut-scene routines, the
// mission screen's cut-scene calls and captain panel, the player's weapons and the bridge.
namespace fs {

class LevelHandler;
class SceneUIManager;
struct LevelData;
struct PlayerRig;

void BuildMissionVideo(SceneUIManager& ui, LevelHandler& handler, const PlayerRig& rig, const LevelData& data);

}  // namespace fs
