#pragma once
// Recipes of the vehicles' sounds: an engine loop and a tyre skid loop, both seamless and
// meant to be pitched and faded by the vehicle while they play, and the crunch of a crash.
// Mono samples at 44.1 kHz, peak below 1, the same every time.
#include "platform/audio/Synth.h"

namespace fs::synth {

/// A four-cylinder engine turning at `kEngineLoopRpm`: played at pitch p it sounds as the
/// engine at p times that speed.
inline constexpr float kEngineLoopRpm = 3000;
Buffer EngineLoop();
/// Rubber sliding on tarmac: a hiss with a wavering squeal.
Buffer TyreSkid();
/// Sheet metal crumpling and a heavy thump.
Buffer VehicleImpact();

}  // namespace fs::synth
