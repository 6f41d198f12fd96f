#pragma once
// A runtime with scripted input, the UI and the ad services installed (simulated network,
// main-thread queue, device, a recording browser), and the game's ad facade from its prefab.
#include <algorithm>
#include <memory>
#include <string>

#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/services/ads/MainThreadQueue.h"
#include "platform/services/browser/Browser.h"
#include "platform/services/browser/RecordingUrlOpener.h"
#include "platform/services/device/Device.h"
#include "platform/ui/UiSystem.h"
#include "services/AdsManagerPrefab.h"
#include "services/AdsManagerWrapper.h"
#include "support/RuntimeTest.h"

namespace fs::test {

class AdsTest : public RuntimeTest {
 protected:
  static constexpr double kAdLength = 5;  // real seconds
  static constexpr double kLatency = 0.1;

  AdsTest() { Log::ClearRecent(); }

  /// Every identifier fills unless `settings` says otherwise. Addresses are recorded unless
  /// another opener is given.
  void Install(AdNetworkSettings settings = {}, std::unique_ptr<UrlOpener> opener = nullptr) {
    settings.initLatencySeconds = 0.5;
    settings.closeAtEnd = true;
    settings.defaults = {1.0, kLatency, kAdLength, {}};
    for (auto& [id, unit] : settings.units) {
      unit.latencySeconds = kLatency;
      unit.lengthSeconds = kAdLength;
    }
    runtime().AddSystem(std::make_unique<InputSystem>(false));
    ui = &runtime().AddSystem(std::make_unique<UiSystem>());
    runtime().AddSystem(std::make_unique<MainThreadQueue>());
    network = &runtime().AddSystem(std::make_unique<AdNetwork>(settings));
    device = &runtime().AddSystem(std::make_unique<Device>());
    if (!opener) {
      auto recorder = std::make_unique<RecordingUrlOpener>();
      opened = recorder.get();
      opener = std::move(recorder);
    }
    runtime().AddSystem(std::make_unique<Browser>(std::move(opener)));
  }
  static AdUnitSettings Never() { return {0.0, kLatency, kAdLength, {}}; }

  AdsManagerWrapper& CreateFacade() { return *BuildAdsManager().GetComponent<AdsManagerWrapper>(); }

  /// Steps until the facade's preload has finished, then until every preloaded ad is in.
  void StepUntilReady(AdsManagerWrapper& ads) {
    for (int frame = 0; frame < 600 && !ads.InitSucceded; ++frame) StepFrames(1);
    ASSERT_TRUE(ads.InitSucceded);
    Step(1);
  }

  static int LinesWith(std::string_view text) {
    const auto lines = Log::Recent();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l == text; }));
  }

  UiSystem* ui = nullptr;
  AdNetwork* network = nullptr;
  Device* device = nullptr;
  RecordingUrlOpener* opened = nullptr;
};

}  // namespace fs::test
