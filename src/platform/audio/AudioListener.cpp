/*
 * Passes the master volume and pause through to the current audio system and keeps its list of
 * enabled listeners. No value is stored here, so a setting made while there is no system is lost.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"

namespace fs {

float AudioListener::volume() {
  const AudioSystem* system = AudioSystem::Find();
  return system ? system->mixer_.masterVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
  if (AudioSystem* system = AudioSystem::Find()) {
    system->mixer_.SetMasterVolume(std::clamp(volume, 0.0f, 1.0f));
  }
}

bool AudioListener::pause() {
  const AudioSystem* system = AudioSystem::Find();
  return system && system->paused_;
}

void AudioListener::SetPause(bool paused) {
  if (AudioSystem* system = AudioSystem::Find()) system->paused_ = paused;
}

void AudioListener::OnEnable() {
  // The list is in order of enabling; a listener disabled and enabled again moves to the back.
  if (AudioSystem* system = AudioSystem::Find())
    system->listeners_.push_back(Ref<AudioListener>(*this));
}

void AudioListener::OnDisable() {
  if (AudioSystem* system = AudioSystem::Find()) {
    std::erase(system->listeners_, Ref<AudioListener>(*this));
  }
}

}  // namespace fs
