#pragma once
// Recipes of the music: the two loops and the short jingles. The loops are rendered round a
// ring exactly a whole number of bars long, so notes ringing past the end land on the start and
// the loop repeats without a seam.
#include "platform/audio/Synth.h"

namespace fs::synth {

/// Mission music: 8 bars at 120 beats a minute in A minor, drums, bass, pad and arpeggio.
Buffer MissionMusic();
/// Menu music: 8 bars at 80 beats a minute in D minor, pad, plucked arpeggio and soft bass.
Buffer MenuMusic();
Buffer LevelCompleteJingle();
Buffer LevelFailJingle();
/// Two rising chime notes: an objective reached.
Buffer ObjectiveChime();

}  // namespace fs::synth
