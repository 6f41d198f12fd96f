#pragma once
// What the mission screen asks of parts of the game that are built beside it: the player's
// rig (look, armour, gun model, zoom, grenades, gun claim) and the cut-scene player. The scene builder fills in the calls it has; every
// call left empty is skipped, as an absent optional object would be.
#include <functional>
#include <string>

namespace fs {

struct MissionScreenLinks {
  // ---- the player's rig --------------------------------------------------------------------
  /// The look pad's sensitivity on both axes (the scope's fine value while its zoom slider
  /// shows); the mouse and sticks follow the player's settings instead.
  std::function<void(float sensitivity)> setLookSensitivity;
  /// While invulnerable the body's damage goes to the armour instead.
  std::function<void(bool)> setInvulnerable;
  /// Shows or hides the active gun's model (hidden while looking through the scope).
  std::function<void(bool)> showGunModel;
  /// Zooms the view in as the zoom button would.
  std::function<void()> zoomOn;
  /// The grenade weapon's ammunition, and setting its reserve, clip, clip size and reload
  /// count all to one number.
  std::function<int()> grenadeAmmo;
  std::function<void(int)> setGrenades;
  /// Marks a gun as claimed, and runs the weapons' initialisation again (which hands it over).
  std::function<void(int gunIndex)> setClaimedGun;
  std::function<void()> initialiseWeapons;

  // ---- the cut-scene player ----------------------------------------------------------------
  /// A cut-scene video is playing.
  std::function<bool()> isVideoPlaying;
  /// Plays the level's cut-scene video.
  std::function<void()> playLevelVideo;
  /// The cut-scene player belongs to a mission scene.
  std::function<bool()> isGameplayVideo;
};

}  // namespace fs
