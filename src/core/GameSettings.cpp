/*
 * Reads and writes the player's settings through the preference store, with one table row giving
 * each setting's key, default, range and whether it is a whole number. Get and Set both pass
 * values through Fit, so callers receive a number within range even when the stored one is not.
 * Nothing is cached, so each Get reflects the store as it is at that moment.
 */
#include "core/GameSettings.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/prefs/Prefs.h"

namespace fs {
namespace {

// Rows follow the enum's order, because Info uses the enum value as an index. The flag at the end
// picks integer or float storage, so changing it for a setting means its old value was written as
// the other type.
constexpr std::array kSettings{
    SettingInfo{Setting::LookSensitivity, "LookSensitivity", 2, 0.5f, 4, false},
    SettingInfo{Setting::ZoomSensitivity, "ZoomSensitivity", 2, 0.5f, 4, false},
    SettingInfo{Setting::InvertLook, "InvertLook", 0, 0, 1, true},
    SettingInfo{Setting::FieldOfView, "FieldOfView", 60, 60, 100, true},
    SettingInfo{Setting::MasterVolume, "MasterVolume", 1, 0, 1, false},
    SettingInfo{Setting::MusicVolume, "MusicVolume", 1, 0, 1, false},
    SettingInfo{Setting::EffectsVolume, "EffectsVolume", 1, 0, 1, false},
    // The key the background pause has always read.
    SettingInfo{Setting::PauseWhenUnfocused, "PauseWhenUnfocused", 1, 0, 1, true},
    SettingInfo{Setting::Quality, "Quality", 1, 0, 2, true},
    SettingInfo{Setting::FrameCap, "FrameCap", 2, 0, 2, true},
    SettingInfo{Setting::VerticalSync, "VerticalSync", 0, 0, 1, true},
    SettingInfo{Setting::FullScreen, "FullScreen", 0, 0, 1, true},
    SettingInfo{Setting::AimAssist, "AimAssist", 1, 0, 2, true},
    SettingInfo{Setting::ColourPreset, "ColourPreset", 0, 0, 3, true},
    SettingInfo{Setting::RecoilKick, "RecoilKick", 1, 0, 1, false},
    // The map's own dead zone, so an untouched setting changes nothing.
    SettingInfo{Setting::StickDeadZone, "StickDeadZone", 0.19f, 0.05f, 0.5f, false},
    SettingInfo{Setting::StickCurve, "StickCurve", 1, 1, 3, false},
    SettingInfo{Setting::Captions, "Captions", 0, 0, 1, true},
    SettingInfo{Setting::HudTextSize, "HudTextSize", 1, 0.8f, 1.5f, false},
    SettingInfo{Setting::CameraShake, "CameraShake", 1, 0, 1, false},
    SettingInfo{Setting::GyroAiming, "GyroAiming", 0, 0, 1, true},
    SettingInfo{Setting::GyroSensitivity, "GyroSensitivity", 1, 0.25f, 4, false},
    // Zoom and crouch have always flipped with each press; holding is the choice to make.
    SettingInfo{Setting::ZoomToggle, "ZoomToggle", 1, 0, 1, true},
    SettingInfo{Setting::CrouchToggle, "CrouchToggle", 1, 0, 1, true},
    SettingInfo{Setting::PadVibration, "PadVibration", 1, 0, 1, true},
    SettingInfo{Setting::ResolutionScale, "ResolutionScale", 1, 0.5f, 1, false},
    SettingInfo{Setting::AutoResolution, "AutoResolution", 0, 0, 1, true},
};

// `Info` indexes the table by the enum.
constexpr bool InEnumOrder() {
  for (size_t i = 0; i < kSettings.size(); ++i) {
    if (static_cast<size_t>(kSettings[i].id) != i) return false;
  }
  return true;
}
// Checked at compile time, so a row inserted out of place stops the build instead of handing out
// another setting's key and range.
static_assert(InEnumOrder());

float Fit(const SettingInfo& info, float value) {
  // NaN and infinity give the default, as clamping would let NaN through. Rounding comes before
  // the clamp: a FieldOfView of 72.6 becomes 73, and 120 becomes 100.
  if (!std::isfinite(value)) return info.defaultValue;
  if (info.whole) value = std::round(value);
  return std::clamp(value, info.minimum, info.maximum);
}

}  // namespace

std::span<const SettingInfo> GameSettings::All() { return kSettings; }

const SettingInfo& GameSettings::Info(Setting setting) { return kSettings[static_cast<size_t>(setting)]; }

float GameSettings::Get(Setting setting) {
  const SettingInfo& info = Info(setting);
  const float stored = info.whole ? static_cast<float>(Prefs::GetInt(info.key, static_cast<int>(info.defaultValue)))
                                  : Prefs::GetFloat(info.key, info.defaultValue);
  return Fit(info, stored);
}

float GameSettings::Set(Setting setting, float value) {
  const SettingInfo& info = Info(setting);
  const float fitted = Fit(info, value);
  if (info.whole) {
    Prefs::SetInt(info.key, static_cast<int>(fitted));
  } else {
    Prefs::SetFloat(info.key, fitted);
  }
  // The caller gets the value actually stored, which may differ from the one passed: StickCurve
  // set to 5 returns 3.
  return fitted;
}

void GameSettings::Reset(Setting setting) { Set(setting, Info(setting).defaultValue); }

}  // namespace fs
