#include "app/App.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundBank.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/localization/LocalizationService.h"

namespace fs {

void InstallFacilities(Runtime& runtime, const AppOptions& options) {
  // Sounds are made before the first scene so no shot stalls a frame to synthesise its clip.
  SoundBank::Preload();
  runtime.AddSystem(std::make_unique<AudioSystem>(OpenAudioDevice(options.headless)));
  auto& localization = runtime.AddSystem(std::make_unique<LocalizationService>());
  // Every scene re-applies the stored language when it starts, so `--lang` goes in there; a
  // name the service does not know stores nothing.
  if (!options.language.empty() && localization.SetCurrentLanguage(options.language)) {
    runtime.prefs().SetString("Language", localization.CurrentLanguage());
  }
}

}  // namespace fs
