/*
 * Turns the state of playing sources into per-ear mixer settings and hands the device one mixed
 * block per `Render`. A source comes in through `StartVoice`, which lists it in `sounding_` and
 * reports the start; each later `Render` refreshes its voices until none is active. Both paths go
 * through `ParamsFor`, so a voice's first block and its later ones follow one formula. Sources and
 * listeners are held as `Ref`s that can go empty, so they are checked before use and dropped when
 * dead.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/runtime/Runtime.h"

namespace fs {
namespace {

// The limits are put in order first: a negative minimum becomes 0 and a maximum below the minimum
// is raised to it. With equal limits one of the early returns is taken, so the division never sees
// zero. With limits 1 and 500, a distance of 250.5 gives 249.5 / 499 = 0.5.
float LinearRolloff(float distance, float minDistance, float maxDistance) {
  minDistance = std::max(0.0f, minDistance);
  maxDistance = std::max(minDistance, maxDistance);
  if (distance <= minDistance) return 1;
  if (distance >= maxDistance) return 0;
  return (maxDistance - distance) / (maxDistance - minDistance);
}

}  // namespace

// The cast reads `device_`, not the parameter, which has been moved from by then; this relies on
// `device_` being declared before `recorder_`.
AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device)
    : device_(std::move(device)), recorder_(dynamic_cast<NullAudioDevice*>(device_.get())) {}

AudioSystem::~AudioSystem() = default;

AudioSystem* AudioSystem::Find() {
  return Runtime::Exists() ? Runtime::Get().GetSystem<AudioSystem>() : nullptr;
}

AudioSystem::Ears AudioSystem::CurrentEars() const {
  // Listeners leave the list when disabled or deactivated, so the first live one is the ears.
  for (const Ref<AudioListener>& ref : listeners_) {
    if (const AudioListener* listener = ref.get()) {
      return {listener->transform().position(), listener->transform().right()};
    }
  }
  // With no live listener the ears sit at the origin facing so that +x is right, and 3D sources
  // are still placed.
  return {};
}

VoiceParams AudioSystem::ParamsFor(const AudioSource& source, float volumeScale, bool loop, MixBus bus,
                                   const Ears& ears) const {
  // Only the source's own volume is clamped; `volumeScale` is applied as given.
  const float gain = source.mute ? 0.0f : std::clamp(source.volume, 0.0f, 1.0f) * volumeScale;
  const float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
  float left = 1;
  float right = 1;
  if (blend > 0) {
    const glm::vec3 offset = source.transform().position() - ears.position;
    const float distance = glm::length(offset);
    const float rolloff = LinearRolloff(distance, source.minDistance, source.maxDistance);
    // Nearly coincident positions have no usable direction, so they count as centred instead of
    // dividing by zero. A source straight to the right has pan 1: the left ear keeps 0.3 of the
    // roll-off, the right ear all of it.
    const float pan = distance > 1e-4f ? glm::dot(offset / distance, ears.right) : 0.0f;
    const float left3d = rolloff * (1 - kPanDepth * std::max(0.0f, pan));
    const float right3d = rolloff * (1 - kPanDepth * std::max(0.0f, -pan));
    left = 1 + (left3d - 1) * blend;
    right = 1 + (right3d - 1) * blend;
  }
  VoiceParams p;
  p.gainLeft = gain * left;
  p.gainRight = gain * right;
  p.pitch = source.pitch;
  p.loop = loop;
  p.bus = bus;
  // A source's own pause holds regardless of `ignoreListenerPause`, which exempts it from the
  // global pause only.
  p.paused = source.paused_ || (paused_ && !source.ignoreListenerPause);
  return p;
}

VoiceId AudioSystem::StartVoice(AudioSource& source, const AudioClip& clip, float volumeScale,
                                bool loop, bool oneShot) {
  const VoiceId id = mixer_.Start(clip, ParamsFor(source, volumeScale, loop, oneShot ? MixBus::Effects : source.bus, CurrentEars()));
  if (!id) return id;
  // A source is listed once however many voices it has. The caller must store the returned id in
  // `main_` or `oneShots_`, since `UpdateSources` judges by those whether the source still sounds.
  if (std::find(sounding_.begin(), sounding_.end(), Ref<AudioSource>(source)) == sounding_.end()) {
    sounding_.push_back(Ref<AudioSource>(source));
  }
  const TimeState& time = Runtime::Get().time();
  PlayRecord record;
  record.clip = clip.name();
  record.source = Ref<AudioSource>(source);
  record.volume = std::clamp(source.volume, 0.0f, 1.0f) * volumeScale;
  record.pitch = source.pitch;
  record.loop = loop;
  record.oneShot = oneShot;
  record.mute = source.mute;
  record.spatialBlend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
  record.time = time.scaledTime;
  record.unscaledTime = time.unscaledTime;
  device_->Started(record);
  onStarted.Invoke(record);
  return id;
}

void AudioSystem::UpdateSources(const Ears& ears) {
  // Objects are destroyed only after the erase has finished, so nothing the destruction sets off
  // can change `sounding_` during the walk.
  std::vector<AudioSource*> finished;
  std::erase_if(sounding_, [&](const Ref<AudioSource>& ref) {
    AudioSource* source = ref.get();
    if (!source) return true;
    std::erase_if(source->oneShots_,
                  [&](const AudioSource::OneShot& shot) { return !mixer_.IsActive(shot.voice); });
    if (!mixer_.IsActive(source->main_) && source->oneShots_.empty()) {
      source->main_ = {};
      // Clearing the pause here lets the next sound start unpaused.
      source->paused_ = false;
      if (source->destroyWhenDone_) finished.push_back(source);
      return true;
    }
    mixer_.Set(source->main_, ParamsFor(*source, 1, source->loop, source->bus, ears));
    for (const AudioSource::OneShot& shot : source->oneShots_) {
      mixer_.Set(shot.voice, ParamsFor(*source, shot.volumeScale, false, MixBus::Effects, ears));
    }
    return false;
  });
  for (AudioSource* source : finished) fs::Destroy(source->gameObject());
}

void AudioSystem::Render() {
  // 1. Where the ears are this frame.
  std::erase_if(listeners_, [](const Ref<AudioListener>& ref) { return !ref; });
  const Ears ears = CurrentEars();
  // 2. Playing sources follow their objects and fields; finished ones leave the list.
  UpdateSources(ears);
  // 3. Mix what the device wants for this frame's real time and hand it over.
  const int frames = device_->FramesWanted(Runtime::Get().time().unscaledDeltaTime);
  // Sized in samples, not frames: one float per channel for each frame.
  buffer_.resize(static_cast<size_t>(frames) * Mixer::kChannels);
  mixer_.Mix(buffer_);
  device_->Submit(buffer_);
}

}  // namespace fs
