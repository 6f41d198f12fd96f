#pragma once
// The player's settings: every one has a preference key, a default and a range, and is read and
// written here, through the preference store, so a value is kept across launches and a value
// out of range (an old or hand-edited file) is clamped on the way in. Readers take the value
// every frame they need it, so a change applies at once; docs/settings.md lists the keys.
#include <span>
#include <string_view>

namespace fs {

enum class Setting {
  LookSensitivity,  // mouse, pad stick and look pad, at rest: degrees per 10 mouse counts
  ZoomSensitivity,  // the same while zoomed through the sights, before the view's narrowing
  InvertLook,       // 1: moving up looks down
  FieldOfView,      // vertical, at rest, degrees
  MasterVolume,     // linear gain of everything, 0..1
  MusicVolume,      // linear gain of the music bus, 0..1, under the master
  EffectsVolume,    // linear gain of the effects bus, 0..1, under the master
  PauseWhenUnfocused,  // 1: a mission pauses and the sound goes silent when the window is left
  Quality,          // render quality: 0 low, 1 medium, 2 high (RenderQuality's order)
  FrameCap,         // frames a second at most: 0 thirty, 1 sixty, 2 unlimited
  VerticalSync,     // 1: each frame waits for the display's vertical blank
  FullScreen,       // 1: the window covers the desktop
  AimAssist,        // pad and touch only: 0 off, 1 low, 2 high
  ColourPreset,     // markers, reticle and health bar: 0 standard, 1 deuteranopia, 2 protanopia, 3 tritanopia
  RecoilKick,       // share of each shot's kick of the view, 0..1
  StickDeadZone,    // a pad stick reads 0 below this share of its travel
  StickCurve,       // exponent of a stick's value past the dead zone: 1 linear, 2 fine near the middle
  Captions,         // 1: a line and an arrow for each sound that matters in a fight
  HudTextSize,      // the HUD's texts at this multiple of their size, 0.8..1.5
  CameraShake,      // share of the view's shake on blasts and heavy hits, 0..1
  GyroAiming,       // 1: turning a pad with a gyroscope (or the phone) turns the view
  GyroSensitivity,  // degrees of view turned per degree the pad turns
  ZoomToggle,       // 1: each press of the zoom flips it; 0: zoomed while the button is held
  CrouchToggle,     // 1: each press of crouch flips it; 0: crouched while the button is held
  PadVibration,     // 1: the pad in use rumbles when the player is hit or a blast is near
  ResolutionScale,  // share of the window's width and height the 3D view is drawn at, 0.5..1
  AutoResolution,   // 1: the scale drops while frames run long and comes back while they run short
};

struct SettingInfo {
  Setting id;
  /// The preference key (case-sensitive).
  std::string_view key;
  float defaultValue, minimum, maximum;
  /// Stored as an int (switches, whole degrees); otherwise as a float.
  bool whole;
};

class GameSettings {
 public:
  /// Every setting, in the order of the enum.
  static std::span<const SettingInfo> All();
  static const SettingInfo& Info(Setting setting);
  /// The stored value, clamped to the setting's range; the default when none is stored.
  static float Get(Setting setting);
  /// A switch's value: not zero.
  static bool On(Setting setting) { return Get(setting) != 0; }
  /// Stores `value` clamped to the range (rounded when whole); returns what was stored.
  static float Set(Setting setting, float value);
  /// Stores the default again.
  static void Reset(Setting setting);
};

}  // namespace fs
