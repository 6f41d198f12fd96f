#pragma once
// The sound card, through SDL2: float32 stereo at 44.1 kHz (SDL converts to what the card
// takes).
//
// The mix is made on the main thread and queued with SDL_QueueAudio, kept about
// `kQueueFrames` deep; SDL's own audio thread drains the queue under SDL's lock. No mixer state
// is shared with that thread, so the game side needs no locking of its own.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace fs {

class SdlAudioDevice final : public AudioDevice {
 public:
  /// Frames kept queued (about 70 ms): enough to ride over a slow frame, short enough that a
  /// shot is heard with its muzzle flash.
  static constexpr int kQueueFrames = 3072;

  /// Opens the default output; nullptr, with the reason in `error`, when there is none.
  static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  /// Tops the queue up to `kQueueFrames`.
  int FramesWanted(double realDeltaSeconds) override;
  void Submit(std::span<const float> interleaved) override;

 private:
  explicit SdlAudioDevice(uint32_t device) : device_(device) {}
  uint32_t device_;
  bool reportedQueueFailure_ = false;
};

}  // namespace fs
