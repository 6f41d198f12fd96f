#pragma once
// The first mission's tutorial: its overlay of hint panels and completion panel beside the
// mission HUD, and the `Tutorial` that runs it, wired to the HUD's controls.
namespace fs {

class SceneUIManager;
struct PlayerRig;

/// Builds the tutorial onto the mission screen of `ui` (whose HUD is already built and joined
/// to `rig`): hidden until the tutorial starts, each hint placed clear of the control it
/// points at.
void BuildTutorialUi(SceneUIManager& ui, const PlayerRig& rig);

}  // namespace fs
