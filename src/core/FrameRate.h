#pragma once
// The frame rates the game asks the runtime for. Play, from the splash on and in every mission,
// runs as fast as the device allows, with vertical sync off; the menus hold a rate of their own
// that is all their animations need, and a mission takes the play rate back when it starts.

namespace fs {

/// Frames a second while playing (and at start-up).
inline constexpr int kPlayFrameRate = 300;
/// Frames a second in the menus (35, not 30).
inline constexpr int kMenuFrameRate = 35;

/// The play rate, vertical sync off.
void UsePlayFrameRate();
/// The menus' rate.
void UseMenuFrameRate();

}  // namespace fs
