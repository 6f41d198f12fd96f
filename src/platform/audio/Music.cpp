#include "platform/audio/Music.h"

#include <array>
#include <cmath>

namespace fs::synth {
namespace {

using Chord = std::array<int, 3>;  // MIDI notes

/// The bars of a loop: a ring of `bars` × 4 beats at `bpm`, written to by beat position.
class Score {
 public:
  Score(int bars, float bpm) : beat_(60.0f / bpm), ring_(SamplesIn(beat_ * 4 * bars)) {}
  float beat() const { return beat_; }
  /// Adds `sound` starting `beats` into the loop, wrapping round the end.
  void At(float beats, const Buffer& sound, float gain) {
    Add(ring_, SamplesIn(beats * beat_), sound, gain, true);
  }
  Buffer Take(float peak) {
    Normalize(ring_, peak);
    return std::move(ring_);
  }

 private:
  float beat_;
  Buffer ring_;
};

// ---- drums ------------------------------------------------------------------------------------

Buffer Kick() {
  Osc o;
  Noise noise(1001);
  Filter click;
  return Render(0.35f, [&](float t) {
    return o.Sine(45 + 110 * Decay(t, 0.03f)) * Hit(t, 0.001f, 0.15f) +
           click.HighPass(noise.Next(), 3000) * Hit(t, 0.0003f, 0.002f) * 0.3f;
  });
}

Buffer Snare() {
  Osc o;
  Noise noise(1002);
  Filter wires;
  return Render(0.3f, [&](float t) {
    return o.Sine(185 + 40 * Decay(t, 0.01f)) * Hit(t, 0.001f, 0.06f) * 0.6f +
           wires.HighPass(noise.Next(), 1500) * Hit(t, 0.001f, 0.09f) * 0.9f;
  });
}

Buffer HiHat(uint32_t seed) {
  Noise noise(seed);
  Filter f;
  return Render(0.08f,
                [&](float t) { return f.HighPass(noise.Next(), 8000) * Hit(t, 0.0005f, 0.025f); });
}

// ---- pitched voices ---------------------------------------------------------------------------

/// A plucked bass note: a saw whose filter closes after the pluck, `seconds` long.
Buffer Bass(int note, float seconds) {
  Osc o;
  Filter f;
  const float hz = NoteHz(note);
  return Render(seconds + 0.05f, [&](float t) {
    return f.LowPass(o.Saw(hz), 300 + 900 * Decay(t, 0.08f)) * Hit(t, 0.003f, 0.4f) *
           Swell(t, 0, 0.05f, seconds + 0.05f);
  });
}

/// A soft bass: sine with a little saw, for the quieter music.
Buffer SoftBass(int note, float seconds) {
  Osc sine, saw;
  Filter f;
  const float hz = NoteHz(note);
  return Render(seconds, [&](float t) {
    return (sine.Sine(hz) + 0.3f * f.LowPass(saw.Saw(hz), 400)) * Swell(t, 0.02f, 0.3f, seconds);
  });
}

/// A chord held for `seconds` on two slightly detuned saws per note, slow to swell.
Buffer Pad(const Chord& chord, float seconds, float brightness) {
  std::array<Osc, 6> osc{Osc(0.0f), Osc(0.3f), Osc(0.1f), Osc(0.6f), Osc(0.2f), Osc(0.8f)};
  Filter f;
  return Render(seconds, [&](float t) {
    float sum = 0;
    for (size_t k = 0; k < chord.size(); ++k) {
      const float hz = NoteHz(chord[k]);
      sum += osc[2 * k].Saw(hz * 1.0015f) + osc[2 * k + 1].Saw(hz * 0.9985f);
    }
    return f.LowPass(sum, brightness) * Swell(t, 0.3f, 0.4f, seconds);
  });
}

/// A short plucked note on a triangle, for arpeggios and jingles.
Buffer Pluck(int note, float tau, float seconds) {
  Osc tri, sine;
  const float hz = NoteHz(note);
  return Render(seconds, [&](float t) {
    return (tri.Triangle(hz) + 0.3f * sine.Sine(hz * 2)) * Hit(t, 0.004f, tau) *
           Swell(t, 0, 0.02f, seconds);
  });
}

}  // namespace

Buffer MissionMusic() {
  static constexpr Chord kAm{57, 60, 64}, kF{53, 57, 60}, kG{55, 59, 62}, kE{52, 56, 59};
  static constexpr std::array<Chord, 8> kChords{kAm, kAm, kF, kG, kAm, kAm, kF, kE};
  static constexpr std::array<int, 8> kRoots{45, 45, 41, 43, 45, 45, 41, 40};
  Score score(8, 120);
  const Buffer kick = Kick(), snare = Snare();
  const std::array<Buffer, 2> hats{HiHat(1003), HiHat(1004)};
  const float bar = 4 * score.beat();
  for (int b = 0; b < 8; ++b) {
    const auto i = static_cast<size_t>(b);
    const float at = static_cast<float>(b * 4);
    // 1. Drums: kick on 1, 3 and the "and" of 3, snare on 2 and 4, eighth-note hats.
    for (float k : {0.0f, 2.0f, 2.5f}) score.At(at + k, kick, 0.9f);
    for (float s : {1.0f, 3.0f}) score.At(at + s, snare, 0.55f);
    for (int e = 0; e < 8; ++e)
      score.At(at + 0.5f * static_cast<float>(e), hats[static_cast<size_t>(e % 2)],
               e % 2 ? 0.22f : 0.14f);
    if (b == 7) {
      for (float s : {3.5f, 3.75f}) score.At(at + s, snare, 0.4f);
    }
    // 2. Bass: driving eighths on the root, jumping the octave on the last of each beat pair.
    for (int e = 0; e < 8; ++e) {
      const int note = kRoots[i] + (e % 4 == 3 ? 12 : 0);
      score.At(at + 0.5f * static_cast<float>(e), Bass(note, 0.5f * score.beat() * 0.9f), 0.45f);
    }
    // 3. Pad: the bar's chord, ringing into the next.
    score.At(at, Pad(kChords[i], bar + 0.3f, 1400), 0.07f);
    // 4. Arpeggio in the second half, sixteenths climbing the chord an octave up.
    if (b >= 4) {
      static constexpr std::array<size_t, 4> kOrder{0, 1, 2, 1};
      for (int s = 0; s < 16; ++s) {
        const int note = kChords[i][kOrder[static_cast<size_t>(s % 4)]] + 12;
        score.At(at + 0.25f * static_cast<float>(s), Pluck(note, 0.08f, 0.2f), 0.12f);
      }
    }
  }
  return score.Take(0.6f);
}

Buffer MenuMusic() {
  static constexpr Chord kDm{62, 65, 69}, kBb{58, 62, 65}, kF{57, 60, 65}, kC{60, 64, 67},
      kGm{62, 67, 70}, kA{61, 64, 69};
  static constexpr std::array<Chord, 8> kChords{kDm, kBb, kF, kC, kDm, kBb, kGm, kA};
  static constexpr std::array<int, 8> kRoots{38, 34, 41, 36, 38, 34, 43, 45};
  Score score(8, 80);
  const Buffer kick = Kick();
  const float bar = 4 * score.beat();
  for (int b = 0; b < 8; ++b) {
    const auto i = static_cast<size_t>(b);
    const float at = static_cast<float>(b * 4);
    // 1. A soft pulse on 1 and 3.
    for (float k : {0.0f, 2.0f}) score.At(at + k, kick, 0.35f);
    // 2. Long bass notes on 1 and 3.
    for (float k : {0.0f, 2.0f}) score.At(at + k, SoftBass(kRoots[i], 2 * score.beat()), 0.35f);
    // 3. A dark pad.
    score.At(at, Pad(kChords[i], bar + 0.5f, 900), 0.06f);
    // 4. Plucked eighths over the chord, up an octave.
    static constexpr std::array<size_t, 8> kOrder{0, 1, 2, 1, 0, 2, 1, 2};
    for (int e = 0; e < 8; ++e) {
      const int note = kChords[i][kOrder[static_cast<size_t>(e)]] + 12;
      score.At(at + 0.5f * static_cast<float>(e), Pluck(note, 0.25f, 0.7f), 0.16f);
    }
  }
  return score.Take(0.5f);
}

Buffer LevelCompleteJingle() {
  Buffer out(SamplesIn(2.0f));
  // C5 E5 G5 C6 climbing, then the whole chord held.
  static constexpr std::array<int, 4> kRun{72, 76, 79, 84};
  for (size_t k = 0; k < kRun.size(); ++k) {
    Add(out, SamplesIn(0.12f * static_cast<float>(k)), Pluck(kRun[k], 0.25f, 0.6f), 0.8f);
  }
  for (int note : kRun) Add(out, SamplesIn(0.5f), Pluck(note, 0.6f, 1.5f), 0.5f);
  Add(out, SamplesIn(0.5f), Pad({72, 76, 79}, 1.5f, 2500), 0.15f);
  out.resize(SamplesIn(2.0f));
  Normalize(out, 0.7f);
  FadeEdges(out, 0, 0.1f);
  return out;
}

Buffer LevelFailJingle() {
  // G4 F#4 F4, then E4 drooping with a sad wobble.
  static constexpr std::array<int, 4> kSteps{67, 66, 65, 64};
  Osc saw, vibrato;
  Filter f;
  Buffer out = Render(2.3f, [&](float t) {
    const auto step = std::min<size_t>(3, static_cast<size_t>(t / 0.35f));
    const float local = t - 0.35f * static_cast<float>(step);
    float hz = NoteHz(kSteps[step]);
    float env = Swell(local, 0.02f, 0.08f, 0.35f);
    if (step == 3) {
      hz *= (1 - 0.06f * std::min(1.0f, local / 1.2f)) * (1 + 0.012f * vibrato.Sine(5.5f));
      env = Swell(local, 0.02f, 0.5f, 2.3f - 1.05f);
    }
    return f.LowPass(saw.Saw(hz), 1200) * env;
  });
  Normalize(out, 0.65f);
  FadeEdges(out, 0, 0.05f);
  return out;
}

Buffer ObjectiveChime() {
  Buffer out(SamplesIn(0.7f));
  Add(out, 0, Pluck(79, 0.2f, 0.4f), 0.8f);                   // G5
  Add(out, SamplesIn(0.12f), Pluck(86, 0.35f, 0.58f), 0.8f);  // D6
  out.resize(SamplesIn(0.7f));
  Normalize(out, 0.6f);
  FadeEdges(out, 0, 0.05f);
  return out;
}

}  // namespace fs::synth
