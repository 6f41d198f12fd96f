#pragma once
// The mission screen laid out for a landscape phone: the touch controls, bars, counters,
// crosshair, hit marker, minimap and scope on the HUD canvas, and the pause, briefing,
// objective, tutorial and weapon-claim dialogues above it, all wired to the mission
// controller. Every control is a named Button whose click reaches `ButtonPressed`.
//
// Layout: every canvas of the mission scales by the tighter of the screen's width and height
// against 1280x720 units, so the canvas is never narrower nor shorter than that: a wider
// screen adds room between the corners, a squarer one (4:3) room above and below, and the
// layout drawn for 1280x720 fits every window and landscape phone.
#include <vector>

namespace fs {

class Canvas;
class SceneObject;
class SceneUIManager;
class Text;
class Transform;

/// Builds the mission screen onto `ui` (whose scene is being built); `camera` is the player's
/// view, which gets the scene's camera and carries the objective arrow.
void BuildMissionScreen(SceneUIManager& ui, Transform& camera);

/// Moves the player rig's own readouts onto the HUD canvas of `ui`'s screen, in their places
/// there: the rounds in the clip and in reserve above the scope button, the hit points after
/// the health bar. They keep showing and hiding with `rigCanvas`, the rig's overlay, which
/// takes the HUD's scaling for what stays on it. Any readout may be null.
void PlaceRigReadouts(const SceneUIManager& ui, Canvas& rigCanvas, Text* clip, Text* reserve, Text* hitPoints);

/// The HUD's widgets that must each keep their own place on the screen: the controls, bars,
/// counters and readouts, the centre group (crosshair and hit marker), the minimap and the
/// hints. The look pad and the scope's full-screen overlay lie behind them by design and are
/// not listed.
std::vector<SceneObject*> HudWidgets();

}  // namespace fs
