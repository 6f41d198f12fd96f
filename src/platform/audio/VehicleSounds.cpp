#include "platform/audio/VehicleSounds.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Effects.h"

namespace fs::synth {
namespace {

/// `seconds` of a steady sound that loops without a seam: `overlap` seconds more are made and
/// laid over the start with a cross-fade, so the last sample runs on into the first.
template <class F>
Buffer SeamlessLoop(float seconds, float overlap, F&& generator) {
  Buffer long_ = Render(seconds + overlap, generator);
  const size_t n = SamplesIn(seconds);
  const size_t fade = long_.size() - n;
  for (size_t i = 0; i < fade; ++i) {
    const float w = static_cast<float>(i) / static_cast<float>(fade);
    long_[i] = long_[n + i] * (1 - w) + long_[i] * w;
  }
  long_.resize(n);
  return long_;
}

}  // namespace

Buffer EngineLoop() {
  // Two firings a turn: 100 Hz at 3000 rpm. Whole cycles of every partial fit the loop, and
  // the uneven firing of real engines is a slow wobble of loudness between the strokes.
  const float firing = kEngineLoopRpm / 60 * 2;
  Noise noise(701);
  Filter rumble, intake;
  Osc f1, f2, f3, f4, wobble;
  Buffer out = SeamlessLoop(1.0f, 0.1f, [&](float) {
    const float beat = 0.8f + 0.2f * wobble.Sine(firing / 4);
    const float tone = f1.Saw(firing) * 0.5f + f2.Sine(firing * 0.5f) * 0.6f + f3.Square(firing * 2) * 0.12f +
                       f4.Sine(firing * 3) * 0.1f;
    const float body = rumble.LowPass(tone, 900, 1.2f) * beat;
    const float air = intake.BandPass(noise.Next(), 1400, 0.8f) * 0.08f * beat;
    return body + air;
  });
  Saturate(out, 1.8f);
  Normalize(out, 0.7f);
  return out;
}

Buffer TyreSkid() {
  Noise noise(711);
  Filter hiss, squeal, body;
  Osc vibrato, whine;
  Buffer out = SeamlessLoop(1.5f, 0.15f, [&](float) {
    const float w = noise.Next();
    const float h = hiss.BandPass(w, 2200, 0.9f) * 0.5f;
    const float s = squeal.BandPass(w, 950 + 60 * vibrato.Sine(6), 12) * 1.4f;
    const float tone = whine.Triangle(950 + 60 * vibrato.Sine(6)) * 0.15f;
    const float rumble = body.LowPass(w, 200) * 0.3f;
    return h + s + tone + rumble;
  });
  Normalize(out, 0.6f);
  return out;
}

Buffer VehicleImpact() {
  Noise noise(721);
  Filter crunch, thud;
  Osc boom;
  Buffer out = Render(0.9f, [&](float t) {
    const float w = noise.Next();
    // Crumpling: bursts of bright noise that thin out.
    const float crackle = crunch.BandPass(w, 2500 + 1500 * Decay(t, 0.1f), 1.5f) * Hit(t, 0.001f, 0.12f) *
                          (0.6f + 0.4f * std::abs(noise.Next()));
    const float hit = boom.Sine(55 + 60 * Decay(t, 0.04f)) * Hit(t, 0.002f, 0.18f);
    const float body = thud.LowPass(w, 400) * Hit(t, 0.001f, 0.1f);
    return crackle + hit + body;
  });
  Add(out, 0, Impact(Surface::Metal), 0.6f);
  Saturate(out, 1.5f);
  Normalize(out, 0.9f);
  FadeEdges(out, 0, 0.2f);
  return out;
}

}  // namespace fs::synth
