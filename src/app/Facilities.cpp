#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/App.h"
#include "app/SaveNotice.h"
#include "core/ControlBindings.h"
#include "core/GameSettings.h"
#include "core/SettingsApplier.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/audio/AudioDevice.h"
#include "platform/data/AssetFolder.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundBank.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/NavMeshSystem.h"
#include "platform/pathmove/PathMoverSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiDrawSource.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/ConfigFile.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/services/ads/MainThreadQueue.h"
#include "platform/services/analytics/AnalyticsService.h"
#include "platform/services/browser/Browser.h"
#include "platform/services/browser/RecordingUrlOpener.h"
#include "platform/services/browser/XdgOpener.h"
#include "platform/services/device/Device.h"
#include "platform/services/localization/LocalizationService.h"
#include "platform/services/remoteconfig/RemoteConfigService.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiNavigator.h"
#include "platform/ui/UiSystem.h"

namespace fs {
namespace {

// The phrase tables of assets/i18n; a bad file stops the program with the file, the JSON path
// and the fault. Every scene re-applies the stored language when it starts, so `--lang` goes
// in there; a name the service does not know stores nothing.
void InstallLocalization(Runtime& runtime, const AppOptions& options) {
  try {
    auto& localization = runtime.AddSystem(std::make_unique<LocalizationService>());
    if (!options.language.empty() && localization.SetCurrentLanguage(options.language)) {
      runtime.prefs().SetString("Language", localization.CurrentLanguage());
    }
  } catch (const PhraseTableError& e) {
    std::fprintf(stderr, "fieldstrike: %s\n", e.what());
    std::exit(2);
  }
}

// Hands the UI tree's draw list to the renderer, which knows nothing of the tree.
class UiDrawBridge final : public System, public UiDrawSource {
 public:
  explicit UiDrawBridge(UiSystem& ui) : ui_(ui) {}
  const UiDrawList& BuildDrawList(glm::vec2 screenPixels) override { return ui_.BuildDrawList(screenPixels); }

 private:
  UiSystem& ui_;
};

// The window and the renderer, with the UI drawn over the scene. Without a display this
// stops with a one-line reason.
void InstallRenderer(Runtime& runtime, const AppOptions& options, UiSystem& ui) {
  WindowOptions window;
  window.width = options.width;
  window.height = options.height;
  window.fullscreen = options.fullscreen.value_or(GameSettings::On(Setting::FullScreen));
  window.vSyncCount = runtime.time().vSyncCount;
  // A clip being filmed is drawn off screen and read back every frame, as fast as it goes.
  const bool filming = !options.renderClip.empty();
  if (filming) {
    window.hidden = true;
    window.vSyncCount = 0;
  }
  std::string error;
  std::unique_ptr<Renderer> made = Renderer::Create(window, error);
  if (!made) throw std::runtime_error(error);
  made->SetKeepLastFrame(!options.screenshot.empty() || filming);
  RenderSettings::quality =
      options.quality.value_or(static_cast<RenderQuality>(static_cast<int>(GameSettings::Get(Setting::Quality))));
  Renderer& renderer = runtime.AddSystem(std::move(made));
  renderer.AddUiSource(&runtime.AddSystem(std::make_unique<UiDrawBridge>(ui)));
}

// The stand-ins for the outside services, set up from assets/config/services.json. A bad file
// stops the program with the file, the JSON path and the fault.
void InstallServices(Runtime& runtime, const AppOptions& options) {
  const auto file = AssetFolder() / "config" / "services.json";
  try {
    const ConfigNode config = ConfigNode::ReadFile(file);
    AdNetworkSettings ads = ReadAdNetworkSettings(config);
    // Nobody is there to press a headless or autoplayed ad's close button, unless a script
    // presses it.
    if (options.headless || (options.autoplay && options.script.empty())) ads.closeAtEnd = true;
    runtime.AddSystem(std::make_unique<MainThreadQueue>());
    runtime.AddSystem(std::make_unique<AdNetwork>(std::move(ads)));
    Device& device = runtime.AddSystem(std::make_unique<Device>(ReadDeviceSettings(config)));
    if (auto* input = runtime.GetSystem<InputSystem>()) device.FollowPlatformEvents(*input);
  } catch (const ConfigError& e) {
    std::fprintf(stderr, "fieldstrike: %s\n", e.what());
    std::exit(2);
  }
  std::unique_ptr<UrlOpener> opener;
  if (options.headless) opener = std::make_unique<RecordingUrlOpener>();
  else opener = std::make_unique<XdgOpener>();
  runtime.AddSystem(std::make_unique<Browser>(std::move(opener)));
  runtime.AddSystem(std::make_unique<RemoteConfigService>());
  runtime.AddSystem(std::make_unique<AnalyticsService>(runtime.options().dataDirectory));
  InstallLocalization(runtime, options);
}

}  // namespace

void InstallFacilities(Runtime& runtime, const AppOptions& options) {
  // Systems run in the order added within each frame step. Input first: the UI reads this
  // frame's pointers in the same step. The simulation runs the same with or without a window.
  // The player's own keys and pad buttons, as stored, from the first frame on.
  ControlBindings::Apply(runtime.AddSystem(std::make_unique<InputSystem>(!options.headless)));
  UiSystem& ui = runtime.AddSystem(std::make_unique<UiSystem>(glm::vec2(options.width, options.height)));
  runtime.AddSystem(std::make_unique<UiNavigator>());
  // Headless runs have no window, no GL context and no renderer at all.
  if (!options.headless) InstallRenderer(runtime, options, ui);
  runtime.AddSystem(std::make_unique<PhysicsWorld>());
  runtime.AddSystem(std::make_unique<NavMeshSystem>());
  runtime.AddSystem(std::make_unique<PathMoverSystem>());
  runtime.AddSystem(std::make_unique<AnimationSystem>());
  runtime.AddSystem(std::make_unique<TweenSystem>());
  // Sounds are made before the first scene so no shot stalls a frame to synthesise its clip.
  SoundBank::Preload();
  runtime.AddSystem(std::make_unique<AudioSystem>(OpenAudioDevice(options.headless)));
  InstallServices(runtime, options);
  WatchSaving(runtime);
  runtime.AddSystem(std::make_unique<SettingsApplier>());
}

}  // namespace fs
