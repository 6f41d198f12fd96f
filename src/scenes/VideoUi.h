#pragma once
// The cut-scene player of a scene: its full-screen surface (a black backdrop with the picture
// kept at the clip's shape, the blur, the subtitle line), the video player on its own object,
// and the `videoManager` holding the story clips of assets/video/ with their subtitles.
namespace fs {

class Transform;
class videoManager;

/// Builds it on `canvas`, the surface hidden. `isGameplay`: the player belongs to a mission
/// scene. The manager's object comes back inactive: the caller sets the scene's fields (the
/// captain's orders, the bridge, the player's weapons) and then activates it.
videoManager& MakeCutscenePlayer(Transform& canvas, bool isGameplay);

}  // namespace fs
