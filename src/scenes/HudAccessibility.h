#pragma once
// The mission screen's accessibility pieces: the sound captions under the reticle with their
// arrows around it, and the HUD text size over the HUD's texts and the play feedback's banners.
#include <initializer_list>

#include "hud/HudTextSize.h"
#include "platform/object/Ref.h"

namespace fs {

class SceneUIManager;
class Text;
class Transform;

/// Builds both on the HUD canvas `hud`, once the HUD and the play feedback are built; `ears`
/// is the player's camera.
void BuildHudAccessibility(SceneUIManager& ui, Transform& hud, Ref<Transform> ears);
/// Puts texts placed on the HUD later (the weapon rig's readouts, the endless modes' lines)
/// under its text size; by default they grow within their own rectangles.
void ScaleWithHudText(Transform& hud, std::initializer_list<Text*> texts, HudTextSize::Fit fit = {.growth = 1});
/// How far the top's stack (the kills, the mission line, the target's distance) grows: the
/// room between the left's buttons and the map on a 16:9 screen, and above the reticle.
inline constexpr float kHudTopGrowth = 1.18f;

}  // namespace fs
