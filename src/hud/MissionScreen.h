#pragma once
// The mission screen laid out for a landscape phone: the touch controls, bars, counters,
// crosshair, hit marker, minimap and scope on the HUD canvas, and the pause, briefing,
// objective, tutorial and weapon-claim dialogues above it, all wired to the mission
// controller. Every control is a named Button whose click reaches `ButtonPressed`.
//
// Layout: the HUD canvas scales with the screen's height (720 canvas units tall), so a wider
// screen only adds room between the corners; everything fits side by side down to 1200 units
// wide (an 800x480 window).
#include <vector>

namespace fs {

class SceneObject;
class SceneUIManager;
class Transform;

/// Builds the mission screen onto `ui` (whose scene is being built); `camera` is the player's
/// view, which gets the scene's camera and carries the objective arrow.
void BuildMissionScreen(SceneUIManager& ui, Transform& camera);

/// The HUD's widgets that must each keep their own place on the screen: the controls, bars,
/// counters, the centre group (crosshair and hit marker), the minimap and the hints. The look
/// pad and the scope's full-screen overlay lie behind them by design and are not listed.
std::vector<SceneObject*> HudWidgets();

}  // namespace fs
