/*
 * Opens an SDL output without a callback and feeds it by queueing. The caller asks `FramesWanted`
 * how far the queue has drained, mixes that many frames and hands them to `Submit`.
 */
#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/log/Log.h"

namespace fs {
namespace {
constexpr int kBytesPerFrame = Mixer::kChannels * static_cast<int>(sizeof(float));
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = AudioClip::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = Mixer::kChannels;
  want.samples = 512;
  want.callback = nullptr;  // queued, see the header
  SDL_AudioSpec have{};
  // The final 0 allows no format changes, so the queue takes exactly the wanted format and
  // `kBytesPerFrame` holds for its size.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id == 0) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // SDL opens devices paused; without this the queue would never drain.
  SDL_PauseAudioDevice(id, 0);
  Log::Tracef("audio: {} output at {} Hz", SDL_GetCurrentAudioDriver(), have.freq);
  return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(id));
}

SdlAudioDevice::~SdlAudioDevice() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioDevice::FramesWanted(double /*realDeltaSeconds*/) {
  // SDL reports bytes, 8 to a frame: 16384 queued bytes are 2048 frames, so 1024 are wanted.
  const int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_)) / kBytesPerFrame;
  return std::max(0, kQueueFrames - queued);
}

void SdlAudioDevice::Submit(std::span<const float> interleaved) {
  if (interleaved.empty()) return;
  if (SDL_QueueAudio(device_, interleaved.data(), static_cast<Uint32>(interleaved.size_bytes())) !=
          0 &&
      !reportedQueueFailure_) {
    // Once: a lost device fails every frame.
    reportedQueueFailure_ = true;
    Log::Tracef("audio: queueing failed: {}", SDL_GetError());
  }
}

}  // namespace fs
