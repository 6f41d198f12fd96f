#pragma once
// What the two halves of the soldier's AI (its behaviour in AI.cpp, its perception and attack
// in AICombat.cpp) share: the clock they time their routines by and the pick of a voice clip.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"

namespace fs::ai_detail {

inline double Now() { return Time::time(); }

inline const AudioClip& RandomClip(const std::vector<AudioClip>& clips) {
  return clips[size_t(Random::Range(0, int(clips.size())))];
}

}  // namespace fs::ai_detail
