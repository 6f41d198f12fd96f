/*
 * Picks where the mix goes: headless runs do not try the sound card, and a card that fails to open
 * is replaced by the null device.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/log/Log.h"

namespace fs {

std::unique_ptr<AudioDevice> OpenAudioDevice(bool headless) {
  if (headless) return std::make_unique<NullAudioDevice>();
  std::string error;
  if (auto device = SdlAudioDevice::Open(error)) return device;
  Log::Tracef("audio: no sound device ({}); mixing to the null device", error);
  return std::make_unique<NullAudioDevice>();
}

}  // namespace fs
