#pragma once
// The screens of the mission controller: play feedback, the completion and failure dialogues,
// the rate-us, rewarded and health popups, and the loading cover with its flag logos.
namespace fs {

class SceneUIManager;
struct LevelData;

/// Builds them, hidden until needed, and hands them and the per-level data to `ui`.
void BuildMissionUi(SceneUIManager& ui, const LevelData& data);

}  // namespace fs
