#include "core/SettingsApplier.h"

#include "core/GameSettings.h"
#include "platform/audio/AudioSystem.h"

namespace fs {

void SettingsApplier::PreUpdate(float /*dt*/) {
  if (AudioSystem* audio = AudioSystem::Find()) {
    // The master scales both buses rather than the mixer's master volume, which the background
    // pause holds at silence while the player is away.
    const float master = GameSettings::Get(Setting::MasterVolume);
    audio->SetBusVolume(MixBus::Music, master * GameSettings::Get(Setting::MusicVolume));
    audio->SetBusVolume(MixBus::Effects, master * GameSettings::Get(Setting::EffectsVolume));
  }
}

}  // namespace fs
