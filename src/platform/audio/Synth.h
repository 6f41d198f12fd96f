#pragma once
// Building blocks of the synthesised sounds: noise, oscillators, a filter, envelopes and
// buffer helpers. Everything is deterministic: noise comes from a seeded generator of its own,
// never from the game's random stream.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fs::synth {

constexpr float kRate = 44100;  // samples per second
constexpr float kPi = 3.14159265358979f;

/// Whole samples in `seconds`.
size_t SamplesIn(float seconds);
/// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(int note);

/// White noise in [-1, 1).
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  float Next();
  /// Uniform in [0, 1).
  float Uniform() { return 0.5f * (Next() + 1); }

 private:
  uint32_t state_;
};

/// A phase accumulator: each call advances one sample at `hz`. Saw and square are band-limited
/// (polyBLEP), so high notes do not alias into whistles.
class Osc {
 public:
  explicit Osc(float phase = 0) : phase_(phase) {}
  float Sine(float hz);
  float Triangle(float hz);
  float Saw(float hz);
  float Square(float hz);

 private:
  float Advance(float hz);  // returns the phase before the step, in cycles
  double phase_;
};

/// State-variable filter (trapezoidal): low-, band- and high-pass outputs of one input, with a
/// cutoff that may change every sample (for sweeps).
class Filter {
 public:
  struct Out {
    float low;
    float band;
    float high;
  };
  /// `q` 0.707 is flat; higher rings at the cutoff.
  Out Process(float x, float cutoffHz, float q = 0.707f);
  float LowPass(float x, float cutoffHz, float q = 0.707f) { return Process(x, cutoffHz, q).low; }
  float BandPass(float x, float cutoffHz, float q = 0.707f) { return Process(x, cutoffHz, q).band; }
  float HighPass(float x, float cutoffHz, float q = 0.707f) { return Process(x, cutoffHz, q).high; }

 private:
  float s1_ = 0;
  float s2_ = 0;
  float cutoff_ = -1;  // the coefficients below are for this cutoff and q
  float q_ = -1;
  float k_ = 0, a1_ = 0, a2_ = 0, a3_ = 0;
};

// Envelopes of time t in seconds.
/// exp(-t / tau): a struck or plucked decay.
float Decay(float t, float tau);
/// Rises linearly over `attack`, then decays with time constant `tau`.
float Hit(float t, float attack, float tau);
/// Rises over `attack`, holds, and falls to 0 over `release` ending at `length`.
float Swell(float t, float attack, float release, float length);

using Buffer = std::vector<float>;

/// `seconds` of `generator(t)` with t in seconds.
template <class F>
Buffer Render(float seconds, F&& generator) {
  Buffer out(SamplesIn(seconds));
  for (size_t i = 0; i < out.size(); ++i) out[i] = generator(static_cast<float>(i) / kRate);
  return out;
}

/// Adds `src` × `gain` into `dst` from `offset` samples. Past the end it wraps round to the
/// start when `wrap` (a loop's tails land on its head, so the seam is seamless), else `dst`
/// grows.
void Add(Buffer& dst, size_t offset, const Buffer& src, float gain = 1, bool wrap = false);
/// Soft saturation (tanh): rounds off peaks and lifts the quieter body toward them, which
/// gives shots and blasts their punch. A sample of 1 stays 1.
void Saturate(Buffer& buffer, float drive);
/// Scales so the largest absolute sample is `peak`.
void Normalize(Buffer& buffer, float peak);
/// Linear fades at both ends so a clip never starts or stops with a jump.
void FadeEdges(Buffer& buffer, float inSeconds, float outSeconds);

}  // namespace fs::synth
