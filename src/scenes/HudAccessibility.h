#pragma once
// The mission screen's accessibility pieces: the sound captions under the reticle with their
// arrows around it, and the HUD text size over the HUD's texts and the play feedback's banners.
#include <initializer_list>

#include "platform/object/Ref.h"

namespace fs {

class SceneUIManager;
class Text;
class Transform;

/// Builds both on the HUD canvas `hud`, once the HUD and the play feedback are built; `ears`
/// is the player's camera.
void BuildHudAccessibility(SceneUIManager& ui, Transform& hud, Ref<Transform> ears);
/// Puts texts moved onto the HUD later (the weapon rig's readouts) under its text size.
void ScaleWithHudText(Transform& hud, std::initializer_list<Text*> texts);

}  // namespace fs
