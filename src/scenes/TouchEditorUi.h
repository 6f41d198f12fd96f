#pragma once
// The touch layout editor of a mission, opened from the settings screen's Touch layout page:
// the pause dialogue and the settings screen step aside while the player arranges the controls
// on the sheet, and come back when he is done.
#include "platform/object/Ref.h"

namespace fs {

class SceneObject;
class Transform;
struct SettingsScreen;

/// Builds the hidden editor under `canvas` (over everything built before it) and the page's
/// button that opens it; `pauseDialogue` is hidden while editing.
void MakeTouchLayoutEditor(Transform& canvas, const SettingsScreen& settings, Ref<SceneObject> pauseDialogue);

}  // namespace fs
