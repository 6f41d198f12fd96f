#include "app/App.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundBank.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/NavMeshSystem.h"
#include "platform/pathmove/PathMoverSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/localization/LocalizationService.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiSystem.h"

namespace fs {

void InstallFacilities(Runtime& runtime, const AppOptions& options) {
  // Systems run in the order added within each frame step. Input first: the UI reads this
  // frame's pointers in the same step. The simulation runs the same with or without a window.
  runtime.AddSystem(std::make_unique<InputSystem>(!options.headless));
  runtime.AddSystem(std::make_unique<UiSystem>(glm::vec2(options.width, options.height)));
  runtime.AddSystem(std::make_unique<PhysicsWorld>());
  runtime.AddSystem(std::make_unique<NavMeshSystem>());
  runtime.AddSystem(std::make_unique<PathMoverSystem>());
  runtime.AddSystem(std::make_unique<AnimationSystem>());
  runtime.AddSystem(std::make_unique<TweenSystem>());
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
