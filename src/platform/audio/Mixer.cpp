#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fs {
namespace {

constexpr float kSoftClipKnee = 0.8f;

float SoftClip(float x) {
  const float a = std::fabs(x);
  if (a <= kSoftClipKnee) return x;
  // tanh has slope 1 at 0, so the curve leaves the straight part without a kink.
  const float bent =
      kSoftClipKnee + (1 - kSoftClipKnee) * std::tanh((a - kSoftClipKnee) / (1 - kSoftClipKnee));
  return std::copysign(bent, x);
}

VoiceParams Clamped(VoiceParams p) {
  p.gainLeft = std::max(0.0f, p.gainLeft);
  p.gainRight = std::max(0.0f, p.gainRight);
  p.pitch = std::clamp(p.pitch, 0.0f, 3.0f);
  return p;
}

}  // namespace

VoiceId Mixer::Start(const AudioClip& clip, const VoiceParams& params) {
  if (!clip || clip.sampleCount() == 0) return {};
  auto slot = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.inUse; });
  if (slot == voices_.end()) {
    if (voices_.size() >= kMaxVoices) return {};
    slot = voices_.insert(voices_.end(), Voice{});
  }
  Voice& v = *slot;
  v.clip = clip;
  v.position = 0;
  v.params = Clamped(params);
  // A new voice starts at its gains: there is nothing to glide from.
  const float bus = busTarget_[static_cast<size_t>(v.params.bus)];
  v.gainLeft = v.params.gainLeft * bus;
  v.gainRight = v.params.gainRight * bus;
  v.inUse = true;
  v.fadeLeft = 0;
  ++v.generation;
  return {static_cast<uint32_t>(slot - voices_.begin()), v.generation};
}

Mixer::Voice* Mixer::Live(VoiceId id) {
  if (!id || id.slot >= voices_.size()) return nullptr;
  Voice& v = voices_[id.slot];
  return v.inUse && v.fadeLeft == 0 && v.generation == id.generation ? &v : nullptr;
}

const Mixer::Voice* Mixer::Live(VoiceId id) const { return const_cast<Mixer*>(this)->Live(id); }

void Mixer::Set(VoiceId id, const VoiceParams& params) {
  if (Voice* v = Live(id)) v->params = Clamped(params);
}

void Mixer::Stop(VoiceId id) {
  Voice* v = Live(id);
  if (!v) return;
  // Bumping the generation makes the id stale at once; the slot is only reused after the fade.
  ++v->generation;
  if (v->params.paused) {
    Free(*v);
  } else {
    v->fadeLeft = kFadeFrames;
  }
}

bool Mixer::IsActive(VoiceId id) const { return Live(id) != nullptr; }

double Mixer::Position(VoiceId id) const {
  const Voice* v = Live(id);
  return v ? v->position / AudioClip::kSampleRate : 0.0;
}

int Mixer::voiceCount() const {
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.inUse; }));
}

void Mixer::SetMasterVolume(float volume) { masterTarget_ = std::max(0.0f, volume); }

void Mixer::SetBusVolume(MixBus bus, float volume) {
  busTarget_[static_cast<size_t>(bus)] = std::max(0.0f, volume);
}

void Mixer::Free(Voice& voice) {
  voice.inUse = false;
  voice.fadeLeft = 0;
  voice.clip = {};
  ++voice.generation;
}

namespace {

/// Adds `count` samples from `s` at the given gains to interleaved `out`; the gains move by
/// the steps after each frame. Constant gains take a loop the compiler can vectorise.
void SumRun(const float* __restrict s, float* __restrict out, int count, float& left, float& right, float stepLeft,
            float stepRight) {
  if (stepLeft == 0 && stepRight == 0) {
    // Two frames at a time: four lanes of one multiply and one add (SSE or NEON).
    using F4 = float __attribute__((vector_size(16)));
    const float l = left, r = right;
    const F4 gains = {l, r, l, r};
    int i = 0;
    for (; i + 2 <= count; i += 2) {
      F4 o;
      std::memcpy(&o, out + 2 * i, sizeof o);
      const F4 x = {s[i], s[i], s[i + 1], s[i + 1]};
      o += x * gains;
      std::memcpy(out + 2 * i, &o, sizeof o);
    }
    if (i < count) {
      out[2 * i] += s[i] * l;
      out[2 * i + 1] += s[i] * r;
    }
    return;
  }
  for (int i = 0; i < count; ++i) {
    out[2 * i] += s[i] * left;
    out[2 * i + 1] += s[i] * right;
    left += stepLeft;
    right += stepRight;
  }
}

}  // namespace

bool Mixer::Render(Voice& voice, float* out, int count, float stepLeft, float stepRight) {
  const std::span<const float> s = voice.clip.samples();
  const size_t n = s.size();
  const double step = voice.params.pitch;
  const bool loop = voice.params.loop;
  double pos = voice.position;
  float left = voice.gainLeft;
  float right = voice.gainRight;
  bool alive = true;
  // Past the end a one-shot is over and a loop goes round; false when the voice is over.
  const auto wrap = [&] {
    if (pos < static_cast<double>(n)) return true;
    if (!loop) return alive = false;
    pos = std::fmod(pos, static_cast<double>(n));
    return true;
  };
  const bool silent = left == 0 && right == 0 && stepLeft == 0 && stepRight == 0;
  if (silent || (step == 1 && pos == std::floor(pos))) {
    // At the clip's own rate from a whole sample every read falls on a sample, and a voice
    // heard by neither ear adds nothing: both only run through the clip to where it ends or
    // loops, the same steps the general loop takes.
    int done = 0;
    while (done < count) {
      const auto i0 = static_cast<size_t>(pos);
      int run;
      if (step == 1 && pos == std::floor(pos)) {
        run = static_cast<int>(std::min<size_t>(static_cast<size_t>(count - done), n - i0));
        if (!silent) SumRun(s.data() + i0, out + 2 * done, run, left, right, stepLeft, stepRight);
        pos += run;
      } else {
        for (run = 0; run < count - done && pos < static_cast<double>(n); ++run) pos += step;
      }
      done += run;
      if (!wrap()) break;
    }
  } else {
    for (int i = 0; i < count; ++i) {
      const auto i0 = static_cast<size_t>(pos);
      const auto frac = static_cast<float>(pos - static_cast<double>(i0));
      const float a = s[i0];
      const float b = i0 + 1 < n ? s[i0 + 1] : (loop ? s[0] : 0.0f);
      const float x = a + (b - a) * frac;
      out[2 * i] += x * left;
      out[2 * i + 1] += x * right;
      left += stepLeft;
      right += stepRight;
      pos += step;
      if (!wrap()) break;
    }
  }
  voice.position = pos;
  voice.gainLeft = std::max(0.0f, left);
  voice.gainRight = std::max(0.0f, right);
  return alive;
}

void Mixer::AddStream(MixerStream* stream) {
  if (stream && std::find(streams_.begin(), streams_.end(), stream) == streams_.end()) streams_.push_back(stream);
}

void Mixer::RemoveStream(const MixerStream* stream) { std::erase(streams_, stream); }

void Mixer::Mix(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  const int frames = static_cast<int>(out.size() / kChannels);
  if (frames == 0) return;

  // 1. Sum the voices, each gliding to its gains times its bus's over the block (or fading
  // out when stopped).
  for (Voice& v : voices_) {
    if (!v.inUse || v.params.paused) continue;
    if (v.fadeLeft > 0) {
      const int count = std::min(frames, v.fadeLeft);
      const float fade = static_cast<float>(v.fadeLeft);
      const bool alive = Render(v, out.data(), count, -v.gainLeft / fade, -v.gainRight / fade);
      v.fadeLeft -= count;
      if (!alive || v.fadeLeft == 0) Free(v);
      continue;
    }
    const float perFrame = 1.0f / static_cast<float>(frames);
    const float bus = busTarget_[static_cast<size_t>(v.params.bus)];
    const float wantLeft = v.params.gainLeft * bus;
    const float wantRight = v.params.gainRight * bus;
    const bool alive = Render(v, out.data(), frames, (wantLeft - v.gainLeft) * perFrame, (wantRight - v.gainRight) * perFrame);
    v.gainLeft = wantLeft;
    v.gainRight = wantRight;
    if (!alive) Free(v);
  }

  // 2. The streams, after the voices, through the music bus.
  if (!streams_.empty()) {
    streamSum_.assign(out.size(), 0.0f);
    for (MixerStream* stream : streams_) stream->AddInto(streamSum_);
    const size_t music = static_cast<size_t>(MixBus::Music);
    const float busStep = (busTarget_[music] - bus_[music]) / static_cast<float>(frames);
    for (int i = 0; i < frames; ++i) {
      const float g = bus_[music] + busStep * static_cast<float>(i + 1);
      out[2 * i] += streamSum_[2 * i] * g;
      out[2 * i + 1] += streamSum_[2 * i + 1] * g;
    }
  }
  bus_ = busTarget_;

  // 3. Master volume, gliding like the voices, then the soft clip.
  const float masterStep = (masterTarget_ - master_) / static_cast<float>(frames);
  for (int i = 0; i < frames; ++i) {
    const float g = master_ + masterStep * static_cast<float>(i + 1);
    out[2 * i] = SoftClip(out[2 * i] * g);
    out[2 * i + 1] = SoftClip(out[2 * i + 1] * g);
  }
  master_ = masterTarget_;
}

}  // namespace fs
