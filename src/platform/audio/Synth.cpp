/*
 * Makes sound as float samples at kRate, one per call. Noise, oscillators and filters carry state
 * between calls, so the number and order of calls shape the result, while envelopes depend only on
 * their arguments. The buffer helpers then rework whole vectors in place, and their order matters:
 * saturating or adding after Normalize moves the peak it set.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace fs::synth {
namespace {

// The polyBLEP residual around a discontinuity at phase 0, for a phase step `dt`.
float PolyBlep(float t, float dt) {
  // Just after the jump the residual climbs from -1 to 0 within one step. A saw at phase 0 thus
  // gives -1 - (-1) = 0, the middle of its jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

}  // namespace

size_t SamplesIn(float seconds) {
  return static_cast<size_t>(std::lround(std::max(0.0f, seconds) * kRate));
}

float NoteHz(int note) { return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f); }

float Noise::Next() {
  // A zero state would stay zero for good, which is why the constructor replaces a zero seed.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The top 24 bits fit a float exactly, so the result cannot round up to 1.
  return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

float Osc::Advance(float hz) {
  const auto before = static_cast<float>(phase_);
  phase_ += static_cast<double>(hz) / kRate;
  phase_ -= std::floor(phase_);
  return before;
}

float Osc::Sine(float hz) { return std::sin(2 * kPi * Advance(hz)); }

float Osc::Triangle(float hz) {
  const float p = Advance(hz);
  return 1 - 4 * std::fabs(p - 0.5f);
}

float Osc::Saw(float hz) {
  const float p = Advance(hz);
  return 2 * p - 1 - PolyBlep(p, hz / kRate);
}

float Osc::Square(float hz) {
  const float p = Advance(hz);
  const float dt = hz / kRate;
  float q = p < 0.5f ? 1.0f : -1.0f;
  q += PolyBlep(p, dt);
  float half = p + 0.5f;
  // The falling edge lies at phase 0.5; shifted by half a cycle it uses the same residual with the
  // opposite sign.
  half -= std::floor(half);
  q -= PolyBlep(half, dt);
  return q;
}

Filter::Out Filter::Process(float x, float cutoffHz, float q) {
  // Most filters hold one cutoff; the tangent is only worth recomputing when it moves.
  if (cutoffHz != cutoff_ || q != q_) {
    cutoff_ = cutoffHz;
    q_ = q;
    // Keeps the tangent finite: it grows without bound as the cutoff nears kRate / 2.
    const float fc = std::clamp(cutoffHz, 10.0f, 0.45f * kRate);
    const float g = std::tan(kPi * fc / kRate);
    k_ = 1 / std::max(q, 0.05f);
    a1_ = 1 / (1 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  const float k = k_, a1 = a1_, a2 = a2_, a3 = a3_;
  const float v3 = x - s2_;
  const float v1 = a1 * s1_ + a2 * v3;
  const float v2 = s2_ + a2 * s1_ + a3 * v3;
  s1_ = 2 * v1 - s1_;
  s2_ = 2 * v2 - s2_;
  return {v2, v1, x - k * v1 - v2};
}

float Decay(float t, float tau) { return t < 0 ? 0 : std::exp(-t / tau); }

float Hit(float t, float attack, float tau) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

float Swell(float t, float attack, float release, float length) {
  if (t < 0 || t >= length) return 0;
  if (t < attack) return t / attack;
  const float untilEnd = length - t;
  return untilEnd < release ? untilEnd / release : 1.0f;
}

void Add(Buffer& dst, size_t offset, const Buffer& src, float gain, bool wrap) {
  if (!wrap && dst.size() < offset + src.size()) dst.resize(offset + src.size());
  const size_t n = dst.size();
  if (n == 0) return;
  // Without wrap dst is long enough by now and the modulo changes nothing. With wrap, 20 samples
  // at offset 90 of a 100-sample dst end on samples 0 to 9.
  for (size_t i = 0; i < src.size(); ++i) dst[(offset + i) % n] += src[i] * gain;
}

void Saturate(Buffer& buffer, float drive) {
  const float norm = std::tanh(drive);
  for (float& x : buffer) x = std::tanh(x * drive) / norm;
}

void Normalize(Buffer& buffer, float peak) {
  float largest = 0;
  for (float x : buffer) largest = std::max(largest, std::fabs(x));
  if (largest <= 0) return;
  const float scale = peak / largest;
  for (float& x : buffer) x *= scale;
}

void FadeEdges(Buffer& buffer, float inSeconds, float outSeconds) {
  const size_t in = std::min(buffer.size(), SamplesIn(inSeconds));
  const size_t out = std::min(buffer.size(), SamplesIn(outSeconds));
  for (size_t i = 0; i < in; ++i) buffer[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (size_t i = 0; i < out; ++i) {
    buffer[buffer.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
  }
}

}  // namespace fs::synth
