#pragma once
// The frame rates the game asks the runtime for. Play, from the splash on and in every mission,
// runs as fast as the device allows; the menus hold a rate of their own that is all their
// animations need, and a mission takes the play rate back when it starts. The player's frame
// cap and vertical sync settings lie over both (`ApplyFrameRateSettings`, every frame).

namespace fs {

/// Frames a second while playing (and at start-up).
inline constexpr int kPlayFrameRate = 300;
/// Frames a second in the menus (35, not 30).
inline constexpr int kMenuFrameRate = 35;

/// The play rate.
void UsePlayFrameRate();
/// The menus' rate.
void UseMenuFrameRate();
/// `wanted` frames a second held to the FrameCap setting's value `cap` (0: 30, 1: 60, 2: none).
int CappedFrameRate(int wanted, int cap);
/// Sets the runtime's target rate (the wanted one under the cap) and its vertical sync from the
/// player's settings.
void ApplyFrameRateSettings();

}  // namespace fs
