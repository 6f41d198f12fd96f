/*
 * Keeps one RenderSettings per scene in a runtime system that is added on first use. Current and
 * Of create a missing entry, while Peek only looks and falls back to shared defaults.
 */
#include "platform/render/RenderSettings.h"

#include <unordered_map>

#include "platform/render/LightingPreset.h"
#include "platform/runtime/Runtime.h"

namespace fs {
namespace {

// Holds each loaded scene's settings and forgets them when the scene goes.
class RenderSettingsStore final : public System {
 public:
  RenderSettings& For(const Scene& scene) { return byScene_[&scene]; }
  const RenderSettings* Find(const Scene& scene) const {
    auto it = byScene_.find(&scene);
    return it == byScene_.end() ? nullptr : &it->second;
  }
  // Entries are keyed by address, so a stale one could pass its settings to a later scene
  // allocated at the same place.
  void OnSceneUnloading(Scene& scene) override { byScene_.erase(&scene); }

 private:
  std::unordered_map<const Scene*, RenderSettings> byScene_;
};

RenderSettingsStore& Store() {
  Runtime& runtime = Runtime::Get();
  if (auto* store = runtime.GetSystem<RenderSettingsStore>()) return *store;
  return runtime.AddSystem(std::make_unique<RenderSettingsStore>());
}

}  // namespace

const SkyMaterial* SkyMaterial::Preset(std::string_view name) {
  const LightingPreset* preset = LightingPreset::Find(name);
  return preset ? &preset->sky : nullptr;
}

// The result of Find is used unchecked, so the "day" preset must exist.
RenderSettings::RenderSettings() { LightingPreset::Find("day")->ApplyTo(*this); }

RenderSettings& RenderSettings::Current() { return Of(Runtime::Get().scenes().TargetScene()); }

RenderSettings& RenderSettings::Of(const Scene& scene) { return Store().For(scene); }

const RenderSettings& RenderSettings::Peek(const Scene& scene) {
  // Built once and kept for the program's life, so the returned reference stays valid.
  static const RenderSettings defaults;
  const auto* store = Runtime::Get().GetSystem<RenderSettingsStore>();
  const RenderSettings* settings = store ? store->Find(scene) : nullptr;
  return settings ? *settings : defaults;
}

}  // namespace fs
